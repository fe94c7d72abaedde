// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding a wave file (any format SDL reads) into the mixer's own format:
// interleaved stereo float samples at the mixer's rate. Kept apart from the
// audio engine so the decoder can be exercised on any bytes without a device.

#include <QByteArray>
#include <vector>

namespace orvento {

// Decodes the bytes of a wave file to stereo float samples at `frequenza`.
// False when SDL cannot read or convert it, when its rate is below 1000 Hz,
// or when the conversion would need more than 2 GB. An empty data chunk is a
// silent sound of no length: true, with no samples.
bool decodificaWave(const QByteArray &dati, int frequenza, std::vector<float> &campioni);

} // namespace orvento
