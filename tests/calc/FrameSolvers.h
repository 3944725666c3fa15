// Independent solutions of the outer frames for the calculation tests: a general slope-deflection
// frame solved by Gaussian elimination (no symmetry, no closed forms), the stiffness of a
// semicircular arc by the force method with numerical integration, and the moment diagram of a
// straight span by superposition. The library's closed forms are checked against these.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace calc_test {

constexpr double kPi = 3.14159265358979323846;

// ∫ f from a to b by Simpson's rule.
template <class F>
double Simpson(F f, double a, double b, int n = 2000)
{
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

// A x = b by Gaussian elimination with partial pivoting.
inline std::vector<double> SolveLinear(std::vector<std::vector<double>> A, std::vector<double> b)
{
    const int n = static_cast<int>(b.size());
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[pivot][c])) pivot = r;
        std::swap(A[c], A[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const double f = A[r][c] / A[c][c];
            for (int k = c; k < n; ++k) A[r][k] -= f * A[c][k];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k) s -= A[r][k] * x[k];
        x[r] = s / A[r][r];
    }
    return x;
}

// A frame of nodes that do not translate, under a unit pressure on every straight member. End
// moments are clockwise on the member end: M_ij = (2/l)(2φi + φj) + C_ij with the fixed-end
// moments C_ij = -l²/12, C_ji = +l²/12 when the frame is walked from i to j with the pressure
// always on the same side. A "mirror" member ends in the node's mirror image, which turns by -φi.
class SlopeFrame {
public:
    explicit SlopeFrame(int nodes) : m_nodes(nodes) {}
    void Straight(int i, int j, double l) { m_members.push_back({i, j, l, 0, 0}); }
    // M = k φi + c at node i.
    void Mirror(int i, double k, double c) { m_members.push_back({i, -1, 0, k, c}); }

    void Solve()
    {
        std::vector<std::vector<double>> A(m_nodes, std::vector<double>(m_nodes, 0));
        std::vector<double> b(m_nodes, 0);
        for (const Member& m : m_members) {
            if (m.j < 0) {
                A[m.i][m.i] += m.k;
                b[m.i] -= m.c;
                continue;
            }
            const double l = m.l;
            A[m.i][m.i] += 4 / l;
            A[m.i][m.j] += 2 / l;
            b[m.i] += l * l / 12;
            A[m.j][m.j] += 4 / l;
            A[m.j][m.i] += 2 / l;
            b[m.j] -= l * l / 12;
        }
        m_phi = SolveLinear(A, b);
    }
    double Phi(int i) const { return m_phi[i]; }
    // The end moment at node i of the straight member from i to j (or from j to i).
    double EndMoment(int i, int j) const
    {
        for (const Member& m : m_members) {
            if (m.j < 0) continue;
            if (m.i == i && m.j == j) return (2 / m.l) * (2 * m_phi[i] + m_phi[j]) - m.l * m.l / 12;
            if (m.i == j && m.j == i) return (2 / m.l) * (2 * m_phi[i] + m_phi[j]) + m.l * m.l / 12;
        }
        return NAN;
    }

private:
    struct Member {
        int i, j;
        double l, k, c;
    };
    int m_nodes;
    std::vector<Member> m_members;
    std::vector<double> m_phi;
};

// The bending moment along a straight span of length l under a unit load whose end moments
// (clockwise on the ends) are mij at the start and mji at the end: the straight line between the
// end moments plus the simple-beam parabola. The sign makes sagging between supports positive.
struct SpanDiagram {
    double l, mij, mji;
    double At(double x) const { return mij * (1 - x / l) - mji * (x / l) + x * (l - x) / 2; }
    double ShearAt(double x) const { return (At(x + 1e-6) - At(x - 1e-6)) / 2e-6; }
    // The largest value of the diagram's parabola between x = a and x = b, found by ternary
    // search (the diagram is concave), and its position.
    std::pair<double, double> Peak(double a, double b) const
    {
        for (int it = 0; it < 200; ++it) {
            const double m1 = a + (b - a) / 3;
            const double m2 = b - (b - a) / 3;
            if (At(m1) < At(m2)) a = m1; else b = m2;
        }
        const double x = (a + b) / 2;
        return {At(x), x};
    }
};

// A semicircular arc of radius r whose ends do not move and turn by +θ and -θ (the symmetric
// mode of a frame symmetric about the arc's chord). Force method on the arc with the chord
// force H as the redundant: ∫M·y ds = 0 keeps the chord length, and the end rotation follows
// from ∫M ds. Returns the end stiffness M/(EIθ), the chord force per end moment H/M, and the
// ratio of the crown moment to the end moment.
struct ArcStiffness {
    double stiffness, chordForcePerMoment, crownPerEnd;
};
inline ArcStiffness SemicircleStiffness(double r)
{
    // M(ψ) = Me + H r sin ψ, ψ from 0 to π, ds = r dψ.
    const double i1 = Simpson([](double psi) { return std::sin(psi); }, 0, kPi);
    const double i2 = Simpson([](double psi) { return std::sin(psi) * std::sin(psi); }, 0, kPi);
    const double i0 = Simpson([](double) { return 1.0; }, 0, kPi);
    const double hrPerMe = -i1 / i2;
    // Both end rotations together do the work of the unit end-moment pair: 2θ·EI = r ∫ M dψ.
    const double thetaEiPerMe = r * (i0 + hrPerMe * i1) / 2;
    return {1 / thetaEiPerMe, std::fabs(hrPerMe) / r, 1 + hrPerMe};
}

}  // namespace calc_test
