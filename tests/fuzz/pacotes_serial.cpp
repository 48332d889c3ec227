// What a serial bar-code reader sends, cut into packets: however the bytes are split into
// receptions, the packets are the same as from one reception; no packet carries the stop string;
// without a start string, the packets, each with its stop string, and what waits are the input.
#include <cstdio>
#include <cstdlib>

#include "platform/serial/Pacotes.h"

using platform::serial::CortePacotes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t modo = data[0], passo = uint8_t(data[1] % 7 + 1);
    const QByteArray entrada(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    static const char* const inicios[] = {"", "\x02", "<<"};
    static const char* const fins[] = {"\r\n", "", ">", "\r\n\r\n"};
    const QByteArray inicio = inicios[modo % 3], fim = fins[(modo / 3) % 4];

    CortePacotes inteiro;
    inteiro.Inicio = inicio;
    inteiro.Fim = fim;
    const QList<QByteArray> deUmaVez = inteiro.Recebe(entrada);

    CortePacotes partes;
    partes.Inicio = inicio;
    partes.Fim = fim;
    QList<QByteArray> emPartes;
    for (qsizetype i = 0; i < entrada.size(); i += passo) emPartes += partes.Recebe(entrada.mid(i, passo));

    // Without a stop string each reception is a packet: only the bytes kept must agree.
    if (fim.isEmpty()) {
        if (inicio.isEmpty() && emPartes.join() != entrada) std::abort();
        return 0;
    }
    if (emPartes != deUmaVez || partes.Pendente() != inteiro.Pendente()) {
        std::fprintf(stderr, "the packets depend on how the bytes arrived\n");
        std::abort();
    }
    QByteArray refeito;
    for (const QByteArray& p : deUmaVez) {
        if (p.contains(fim)) {
            std::fprintf(stderr, "a packet carries its stop string\n");
            std::abort();
        }
        refeito += p + fim;
    }
    if (inicio.isEmpty() && refeito + inteiro.Pendente() != entrada) {
        std::fprintf(stderr, "bytes lost or added\n");
        std::abort();
    }
    return 0;
}
