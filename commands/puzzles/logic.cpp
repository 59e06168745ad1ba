/*
 * Runs two exhaustive searches over five truth values each. Nested loops build all 32
 * combinations, the conditions are joined into one conjunction, and a combination that passes
 * prints a line for each true variable. The form is left untouched, and a match does not end the
 * search.
 */
#include "commands/puzzles/logic.h"

namespace aw {

namespace {

// Every truth value, true first.
const bool kBoth[] = {true, false};

}  // namespace

void solveLogicPuzzle(Form1&, UiPort& ui) {
    for (const Value D : kBoth)                    // Даша
        for (const Value E : kBoth)                // Евгений
            for (const Value V : kBoth)            // Вера
                for (const Value G : kBoth)        // Глеб
                    for (const Value A : kBoth) {  // Алексей
                        const Value p1 = logicOr(D, E);
                        const Value p2 = logicXor(V, G);
                        const Value p3 = logicEqv(D, G);
                        const Value p4 = logicImp(A, V);
                        const Value p5 = logicImp(E, logicAnd(D, A));
                        // One combination passes. A true E would need D and A; D then needs G, p2
                        // rules out V, yet A needs V. So E is false, p1 makes D true, G follows, V
                        // is false and so is A: the lines printed are Даша, then Глеб.
                        if (!holds(logicAnd(p5, logicAnd(p4, logicAnd(p3, logicAnd(p2, p1)))))) continue;
                        if (holds(D)) ui.printLine("Телевизор смотрит Даша");
                        if (holds(A)) ui.printLine("Телевизор смотрит Алексей");
                        if (holds(V)) ui.printLine("Телевизор смотрит Вера");
                        if (holds(G)) ui.printLine("Телевизор смотрит Глеб");
                        if (holds(E)) ui.printLine("Телевизор смотрит Евгений");
                    }
}

void solveOlympiadPuzzle(Form1&, UiPort& ui) {
    for (const Value alexey : kBoth)
        for (const Value boris : kBoth)
            for (const Value viktor : kBoth)
                for (const Value grigory : kBoth)
                    for (const Value dmitry : kBoth) {
                        const Value s1 = logicEqv(boris, logicAnd(dmitry, alexey));
                        // The two negations cancel on a truth value, so s2 asks for boris and
                        // dmitry together.
                        const Value s2 = logicAnd(boris, logicNot(logicNot(dmitry)));
                        const Value fits =
                            logicAnd(logicAnd(logicAnd(logicAnd(dmitry, grigory), viktor), s2), s1);
                        // dmitry, grigory, viktor and boris must be true, and s1 then forces
                        // alexey true too: only the very first combination fits, and it prints all
                        // five lines.
                        if (!holds(fits)) continue;
                        // Kept as users know them: "прсутствует", "приисутствует".
                        if (holds(alexey)) ui.printLine("алексей прсутствует");
                        if (holds(boris)) ui.printLine("борис присутствует");
                        if (holds(viktor)) ui.printLine("виктор присутствует");
                        if (holds(grigory)) ui.printLine("григорий присутствует");
                        if (holds(dmitry)) ui.printLine("дмитрий приисутствует");
                    }
}

}  // namespace aw
