/*
 * Both Get overloads and GetValue end in the same four-argument expression.
 */
#pragma once
// Exponential growth: Default + Base * Coef^power.
#include <cmath>

namespace KestruneTools {

struct ExpFormula {
    double Default = 0;
    double Base = 0;
    double Coef = 0;

    static double Get(double defaultValue, double base, double coef, double power) {
        return defaultValue + base * std::pow(coef, power);
    }
    // startValue * coef^(currLevel - 1).
    static double Get(double startValue, double coef, int currLevel) {
        // Converting before subtracting keeps INT_MIN from overflowing. Level 3 with startValue
        // 100 and coef 2 gives 100 * 2^2 = 400.
        return Get(0, startValue, coef, static_cast<double>(currLevel) - 1);
    }
    double GetValue(double power) const { return Get(Default, Base, Coef, power); }
};

}  // namespace KestruneTools
