#include "core/JiaMiMod.h"

#include <bit>

namespace qm::core::JiaMiMod {

namespace {

constexpr char16_t kFirst = 32;
constexpr char16_t kLast = 126;
constexpr int kAlphabet = kLast - kFirst + 1; // 95

// The run time's generator: x <- (x * 1140671485 + 12820163) mod 2^24, a draw is x / 2^24.
class Generator {
public:
    // Reset: the fixed starting state (the one the run time takes for a reset with -1), then one
    // step. Every writer and reader must start from the same state.
    Generator() : m_x(0x8000BF) { step(); }

    // Bits 8 to 23 take the folded high word of the seed as a double; bits 0 to 7 stay.
    void seed(std::int32_t s)
    {
        const auto h = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(static_cast<double>(s)) >> 32);
        m_x = (m_x & 0xFFu) | (((h ^ (h >> 16)) & 0xFFFFu) << 8);
    }

    // The integer part of draw * 96, computed exactly: 0 to 95.
    int shift()
    {
        step();
        return static_cast<int>((static_cast<std::uint64_t>(m_x) * 96u) >> 24);
    }

private:
    void step() { m_x = (m_x * 1140671485u + 12820163u) & 0xFFFFFFu; }

    std::uint32_t m_x;
};

QString run(const QString& key, const QString& text, int direction)
{
    Generator g;
    g.seed(KeySeed(key));
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < kFirst || c > kLast)
            continue; // lost in both directions; the generator is not drawn
        const int moved = ((c - kFirst) + direction * g.shift()) % kAlphabet;
        out += QChar(static_cast<char16_t>((moved < 0 ? moved + kAlphabet : moved) + kFirst));
    }
    return out;
}

} // namespace

QString ScrambleText(const QString& key, const QString& text)
{
    return run(key, text, 1);
}

QString UnscrambleText(const QString& key, const QString& text)
{
    return run(key, text, -1);
}

// The first character's two terms cancel (both shifts are 0), so it never reaches the seed.
std::int32_t KeySeed(const QString& key)
{
    std::uint32_t s = 0;
    int p = 0;
    int q = 0;
    for (const QChar ch : key) {
        const std::uint32_t c = ch.unicode();
        s ^= (c << p) ^ (c << q);
        p = (p + 7) % 19;
        q = (q + 13) % 23;
    }
    return static_cast<std::int32_t>(s);
}

} // namespace qm::core::JiaMiMod
