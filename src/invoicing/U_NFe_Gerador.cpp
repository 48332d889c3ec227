#include "invoicing/U_NFe_Gerador.h"

#include <limits>

#include "invoicing/U_NFe_Arquivo.h"

namespace invoicing::nfe {

ArquivoGerado GeraArquivoTexto(const OpcoesTexto& op, const QList<NotaLida>& notas) {
    ArquivoGerado r;
    qint64 menor = std::numeric_limits<qint64>::max(), maior = 0;
    double proximo = op.nfini;
    const bool numeraPeloFormulario = op.tpnf == "F" && op.nfini > -1 && op.ambiente == 2;
    QString romaneio, blocos;
    for (const NotaLida& n : notas) {
        const qint64 numero = numeraPeloFormulario ? qint64(proximo) : n.numero;
        const auto bloco = MontaBloco(op.tpnf, n.texto, numero);
        if (!bloco) {
            r.deixadas << n.sequencial;
            continue;
        }
        if (numeraPeloFormulario) proximo += 1;
        menor = std::min(menor, numero);
        maior = std::max(maior, numero);
        GravaArquivoTexto(op.tpnf, n.sequencial, QStringLiteral("NOTA FISCAL|1|") + QChar(13) + *bloco);
        blocos += *bloco;
        romaneio = n.romaneio;
        r.escritas << n.sequencial;
    }
    if (r.escritas.isEmpty()) return r;
    const QString nome = NomeArquivo(menor, maior, op.usuario, op.servidor, ParteRomaneio(op.tpnf, romaneio));
    SalvaArquivo(op.pasta, nome, ConteudoArquivo(int(r.escritas.size()), blocos));
    r.nome = nome;
    return r;
}

}  // namespace invoicing::nfe
