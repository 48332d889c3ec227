/*
 * Bytes gather in a buffer across receptions; each turn of the loop drops what comes up to a start
 * string, then takes one packet, until no complete one is left.
 */
#include "platform/serial/Pacotes.h"

namespace platform::serial {

void CortePacotes::Limpa() {
    buffer_.clear();
    comecou_ = false;
}

QList<QByteArray> CortePacotes::Recebe(const QByteArray& dados) {
    QList<QByteArray> pacotes;
    buffer_ += dados;
    for (;;) {
        if (!Inicio.isEmpty() && !comecou_) {
            const qsizetype i = buffer_.indexOf(Inicio);
            if (i < 0) {
                // Keep what may be the start string's beginning.
                buffer_ = buffer_.right(Inicio.size() - 1);
                return pacotes;
            }
            buffer_.remove(0, i + Inicio.size());
            comecou_ = true;
        }
        if (Fim.isEmpty()) {
            if (buffer_.isEmpty()) return pacotes;
            pacotes.append(buffer_);
            buffer_.clear();
        } else {
            // With Inicio "<" and Fim ">", "x<12>y<3" gives "12" and leaves "3" waiting with
            // comecou_ set, so a following "4>" gives "34".
            const qsizetype j = buffer_.indexOf(Fim);
            if (j < 0) return pacotes;
            pacotes.append(buffer_.left(j));
            buffer_.remove(0, j + Fim.size());
        }
        comecou_ = false;
    }
}

}  // namespace platform::serial
