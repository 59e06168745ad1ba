#pragma once
// What the systems share: solving the quadratic in x that a system has built in
// the fields a, b and c, and reporting its solutions with their ordinates.

#include <functional>
#include <optional>

#include "commands/quadratic/solver.h"
#include "core/form1.h"
#include "core/number_text.h"
#include "port/ui_port.h"

namespace aw {

// How a command reports its solutions, built by naming each part:
//   Report().noSolution("нет решения").oneSolution("1 решение").twoSolutions("2 решения")
//       .labelGap("").offerOneAs(Decimals::OneOrTwo)
struct Report {
    // The messages for no, one and two solutions.
    const char* none = "";
    const char* one = "";
    const char* two = "";
    // Between "y =" and the ordinate in Label17 and Label18; nullptr for a
    // command that writes no label.
    const char* gap = nullptr;
    // The pattern each ordinate is offered in (the one ordinate, then the first
    // and the second of two); none offers it as numberText writes it.
    std::optional<Decimals> offerOne;
    std::optional<Decimals> offerFirst;
    std::optional<Decimals> offerSecond;

    // "no solution", "1 solution" and "2 solutions", as the systems that speak
    // English say it.
    static Report english() {
        return Report().noSolution("no solution").oneSolution("1 solution").twoSolutions("2 solutions");
    }

    Report& noSolution(const char* message) { return set(none, message); }
    Report& oneSolution(const char* message) { return set(one, message); }
    Report& twoSolutions(const char* message) { return set(two, message); }
    Report& labelGap(const char* between) { return set(gap, between); }
    Report& offerOneAs(Decimals pattern) { return set(offerOne, pattern); }
    Report& offerFirstAs(Decimals pattern) { return set(offerFirst, pattern); }
    Report& offerSecondAs(Decimals pattern) { return set(offerSecond, pattern); }
    // The same pattern for every ordinate offered.
    Report& offerEachAs(Decimals pattern) {
        return offerOneAs(pattern).offerFirstAs(pattern).offerSecondAs(pattern);
    }

private:
    template <class Part, class Given>
    Report& set(Part& part, Given given) {
        part = given;
        return *this;
    }
};

// Three coefficients a, b, c taken from the coefficient entry.
struct Trinomial {
    Value a, b, c;
    // a·x² + b·x + c, summed from the left.
    Value at(const Value& x) const;
    // Whether at(x) is 0: the exact value may be, within its bound.
    bool vanishesAt(const Value& x) const;
};

// Runs the coefficient entry and takes its a, b and c as the boxes show them:
// each written by numberText (15 significant digits) and read back by
// readNumber, so a system works with the coefficients the user sees.
Trinomial enterTrinomial(Form1& form, UiPort& ui);

using Ordinate = std::function<Value(const Value& x)>;

// Shows the message for the number of roots and, for each root, its ordinate:
// first(x) for the one root and the first of two, second(x) for the second.
// Each ordinate is offered together with its root, as one solution.
void reportSolutions(UiPort& ui, const Roots& roots, const Report& report, const Ordinate& first,
                     const Ordinate& second);

}  // namespace aw
