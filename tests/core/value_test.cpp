// The value cell: kinds of results, joining, comparisons and logic.

#include <gtest/gtest.h>

#include <cfloat>

#include "core/arithmetic_failure.h"
#include "core/number_text.h"
#include "core/value.h"

namespace aw {
namespace {

std::string shown(const Value& v) { return std::string(kindName(v.kind())) + " " + numberText(v); }

TEST(Arithmetic, KindsOfResults) {
    const Value empty, i(2), l(100000), s(1.5f), d(2.5), t("3"), yes(true);
    const std::pair<Value, const char*> cases[] = {
        // empty counts as the integer 0
        {empty + 1, "integer 1"},
        {empty * empty, "integer 0"},
        {-empty, "integer 0"},
        // +, − and * give the wider kind
        {i + i, "integer 4"},
        {i + l, "long 100002"},
        {i * s, "single 3"},
        {s - d, "double -1"},
        {l * s, "single 150000"},
        // widening instead of overflow
        {Value(30000) + Value(30000), "long 60000"},
        {Value(-32768) * Value(-1), "long 32768"},
        // the edges of the 16-bit range, from both sides
        {Value(-32768), "integer -32768"},
        {Value(-32769), "long -32769"},
        {Value(32767), "integer 32767"},
        {Value(32768), "long 32768"},
        {Value(-32767) - Value(1), "integer -32768"},
        {Value(-32768) - Value(1), "long -32769"},
        {Value(32766) + Value(1), "integer 32767"},
        {Value(32767) + Value(1), "long 32768"},
        {-Value(-32768), "long 32768"},
        {Value(2000000000) * Value(2), "double 4000000000"},
        {Value(FLT_MAX) * Value(2.0f), "double 6.80564693277058E+38"},
        {Value(0x1p-80f) * Value(0x1p-80f),
         "double 6.84227765783602E-49"},  // below the single range: widened too
        // division: single when both sides are 16-bit integers or singles
        {i / Value(4), "single 0.5"},
        {Value(1) / Value(3), "single 0.3333333"},
        {s / i, "single 0.75"},
        {l / i, "double 50000"},
        {d / i, "double 1.25"},
        // ^, square root and texts give doubles
        {power(i, Value(3)), "double 8"},
        {power(Value(-2), Value(3)), "double -8"},
        {squareRoot(Value(4)), "double 2"},
        {t * i, "double 6"},
        // truth values count as -1 and 0
        {yes + 0, "integer -1"},
        {absolute(yes), "integer 1"},
        // texts join with +, and with & everything joins as text
        {Value("2") + Value("3"), "text 23"},
        {Value("2") + Value(3), "double 5"},
        {Value("ab") + empty, "text ab"},
        {empty + Value("ab"), "text ab"},
        {join(Value("дискриминант ="), Value(-7.0)), "text дискриминант =-7"},
        {join(empty, i), "text 2"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(shown(value), expected);
}

TEST(Arithmetic, Failures) {
    const auto reasonOf = [](auto&& f) {
        try {
            f();
        } catch (const ArithmeticFailure& e) {
            return e.reason();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(reasonOf([] { return Value(1) / Value(); }), reason::kDivisionByZero);
    EXPECT_EQ(reasonOf([] { return Value(0.0) / Value(0.0); }), reason::kDivisionByZero);
    EXPECT_EQ(reasonOf([] { return squareRoot(Value(-1e-300)); }), reason::kNegativeRoot);
    EXPECT_EQ(reasonOf([] { return power(Value(-8.0), Value(1.0 / 3)); }), reason::kNegativePower);
    EXPECT_EQ(reasonOf([] { return power(Value(0), Value(-1)); }), reason::kDivisionByZero);
    EXPECT_EQ(reasonOf([] { return Value(1e308) * Value(10); }), reason::kOutOfRange);
    EXPECT_EQ(reasonOf([] { return power(Value(10.0), Value(400)); }), reason::kOutOfRange);
    // below the range: a product, quotient or power of nonzero numbers that comes out as 0
    EXPECT_EQ(reasonOf([] { return Value(1e-200) * Value(-5e-200); }), reason::kOutOfRange);
    EXPECT_EQ(reasonOf([] { return Value(1e-200) / Value(1e200); }), reason::kOutOfRange);
    EXPECT_EQ(reasonOf([] { return power(Value(10.0), Value(-400)); }), reason::kOutOfRange);
    EXPECT_EQ(reasonOf([] { return Value(1e-320) * Value(0.5); }), "no failure");  // still a number
    EXPECT_EQ(reasonOf([] { return Value(1e-200) * Value(0); }), "no failure");
    EXPECT_EQ(reasonOf([] { return Value("") + Value(3); }), reason::kNotANumber);
    EXPECT_EQ(reasonOf([] { return Value("2.5abc") * Value(1); }), reason::kNotANumber);
    EXPECT_EQ(reasonOf([] { return toSingle(Value(1e39)); }), reason::kSingleRange);
    EXPECT_EQ(reasonOf([] { return toSingle(Value(3.4e38)); }), "no failure");
}

TEST(Comparison, AgainstConstants) {
    const Value empty, half(-0.5), text("5"), sign(">");
    EXPECT_TRUE(empty == 0);
    EXPECT_TRUE(empty < 1);
    EXPECT_TRUE(half < 0);
    EXPECT_TRUE(text == 5);  // a text converts against a numeric constant
    EXPECT_THROW((void)(sign == 1), ArithmeticFailure);
    EXPECT_TRUE(sign == ">");
    EXPECT_FALSE(Value(" >") == ">");
    EXPECT_FALSE(Value(">=") == ">");
    EXPECT_TRUE(empty == "");
    EXPECT_TRUE(Value(2.5) == "2.5");  // a number against a text constant compares as its text
    EXPECT_TRUE(Value(0.1f) > 0.1);    // single precision widened, not rounded back
}

TEST(Comparison, BetweenCells) {
    const Value empty, zero(0), one(1.0), a("a"), b("b"), emptyText("");
    EXPECT_TRUE(empty == zero);
    EXPECT_TRUE(empty == emptyText);
    EXPECT_TRUE(empty == Value());
    EXPECT_TRUE(zero < one);
    EXPECT_TRUE(one < a);  // a number is less than any text
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(Value("Я") > Value("А"));  // by character codes
    EXPECT_TRUE(Value("B") < Value("a"));  // case-sensitive
    EXPECT_TRUE(Value(true) < zero);       // true counts as -1
    EXPECT_TRUE(Value(3) == Value(3.0));
}

TEST(Logic, TruthTablesOnTruthValues) {
    const Value t(true), f(false);
    struct Row {
        Value p, q;
        bool andV, orV, xorV, eqvV, impV;
    };
    const Row rows[] = {
        {t, t, true, true, false, true, true},
        {t, f, false, true, true, false, false},
        {f, t, false, true, true, false, true},
        {f, f, false, false, false, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(logicAnd(r.p, r.q).kind(), Kind::Boolean);
        EXPECT_EQ(holds(logicAnd(r.p, r.q)), r.andV);
        EXPECT_EQ(holds(logicOr(r.p, r.q)), r.orV);
        EXPECT_EQ(holds(logicXor(r.p, r.q)), r.xorV);
        EXPECT_EQ(holds(logicEqv(r.p, r.q)), r.eqvV);
        EXPECT_EQ(holds(logicImp(r.p, r.q)), r.impV);
    }
    EXPECT_EQ(shown(logicNot(t)), "boolean False");
    EXPECT_EQ(shown(logicNot(logicNot(t))), "boolean True");
}

TEST(Logic, BitByBitOnNumbers) {
    EXPECT_EQ(shown(logicAnd(Value(6), Value(3))), "integer 2");
    EXPECT_EQ(shown(logicOr(Value(), Value(4.4))), "long 4");  // a double is rounded to 32 bits first
    EXPECT_EQ(shown(logicNot(Value(0))), "integer -1");
    EXPECT_THROW(logicAnd(Value("андрей присутствует"), Value(true)), ArithmeticFailure);
    EXPECT_FALSE(holds(Value()));
    EXPECT_TRUE(holds(Value("2")));
    EXPECT_THROW(holds(Value("yes")), ArithmeticFailure);
}

}  // namespace
}  // namespace aw
