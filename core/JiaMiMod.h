#pragma once

#include <QString>

#include <cstdint>

// The keyed scrambler that keeps stored and sent passwords out of plain sight. It is reversible,
// not a cipher: each printable character (codes 32 to 126) is shifted within those 95 characters
// by an amount drawn from a 24-bit linear congruential generator seeded from the key. Every
// writer and reader (Quillmark, Brenvio, the credential service) passes the same key, the
// installation's setting (SiteOptions::scramblerKey).
namespace qm::core::JiaMiMod {

QString ScrambleText(const QString& key, const QString& text);
QString UnscrambleText(const QString& key, const QString& text);
std::int32_t KeySeed(const QString& key);

} // namespace qm::core::JiaMiMod
