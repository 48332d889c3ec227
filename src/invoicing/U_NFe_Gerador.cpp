#include "invoicing/U_NFe_Gerador.h"

#include <functional>
#include <limits>

#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"

namespace invoicing::nfe {

namespace {

using platform::db::Sql;

// Runs one step; a failure becomes the step's message, a carriage return and the cause.
template <class F>
auto Etapa(const QString& mensagem, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const platform::db::DbError& e) {
        throw rtl::Exception(mensagem + QChar(13) + e.message());
    } catch (const rtl::Exception& e) {
        throw rtl::Exception(mensagem + QChar(13) + e.message());
    }
}

QList<Campos> Linhas(const char* texto, const std::function<void(Sql&)>& parametros) {
    Sql q(texto);
    parametros(q);
    return LinhasCampos(q.Open());
}

// Kind "FE": the total of the purchase's producer notes and the payments of the note's settlement.
QString TextoProdutorGado(const Campos& c) {
    return Etapa(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "), [&] {
        const auto chave = [](const QString& v) {
            return v.trimmed().isEmpty() ? QVariant() : QVariant(v.toLongLong());
        };
        const QList<Campos> total = Linhas(Q_TotalNFP_SQL, [&](Sql& q) {
            q.Bind("ID_ORDEM_COMPRA_GADO", chave(c["ID_ORDEM_COMPRA_GADO"]));
            q.Bind("ID_PROPRIEDADE_RURAL", chave(c["ID_PROPRIEDADE_RURAL"]));
        });
        QString texto = QStringLiteral("Total NFP.: ") + (total.isEmpty() ? QString() : total[0]["total"]) + ';';
        const QList<Campos> pagamentos =
            Linhas(Q_NPR_SQL, [&](Sql& q) { q.Bind("ID_ACERTO", chave(c["ID_ACERTO"])); });
        if (!pagamentos.isEmpty()) {
            texto += QStringLiteral(" Desdobramento da(s) NPR(s).:");
            for (const Campos& p : pagamentos)
                texto += QStringLiteral(" Vlr.: ") + p["valor"] + QStringLiteral(" Venc.: ") + p["vencimento"] + ';';
        }
        return texto;
    });
}

}  // namespace

QList<Campos> LeCabecalhos(const TextosTipo& textos) {
    return Etapa(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): "),
                 [&] { return Linhas(textos.cabecalho, [](Sql&) {}); });
}

NotaLida LeNota(const TextosTipo& textos, const QString& tpnf, const Campos& c) {
    NotaLida n;
    n.sequencial = c["SEQUENCIAL_NOTA"].toLongLong();
    n.numero = c["nNF"].toLongLong();
    if (c.tem("SEQUENCIAL_ROMANEIO")) n.romaneio = c["SEQUENCIAL_ROMANEIO"];
    n.texto.cabecalho = c;
    const auto nota = [&](Sql& q) { q.Bind("SEQUENCIAL_NOTA", n.sequencial); };
    const QList<Campos> adicionais =
        Etapa(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "), [&] {
            return Linhas(Q_infCpl_SQL, [&](Sql& q) {
                nota(q);
                q.Bind("CODIGO_EMPRESA", c["CODIGO_EMPRESA"].toLongLong());
                q.Bind("TPNF", tpnf);
            });
        });
    if (textos.referenciadas)
        n.texto.referenciadas = Etapa(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): "),
                                      [&] { return Linhas(textos.referenciadas, nota); });
    QStringList linhas;
    for (const Campos& a : adicionais) linhas << a["texto"];
    const QString extra = tpnf == QLatin1String("FE") ? TextoProdutorGado(c) : QString();
    n.texto.textoAdicional = TextoAdicional(tpnf, linhas, extra, n.texto.referenciadas);
    n.texto.itens = Etapa(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: "),
                          [&] { return Linhas(textos.itens, nota); });
    if (textos.titulos)
        n.texto.titulos = Etapa(QStringLiteral(" - Erro ao selecionar as informações do(s) título(s): "), [&] {
            return Linhas(textos.titulos, [&](Sql& q) {
                nota(q);
                q.Bind("NFAT", c["nNF"]);
            });
        });
    return n;
}

ArquivoTexto::ArquivoTexto(OpcoesTexto op)
    : op_(std::move(op)), menor_(std::numeric_limits<qint64>::max()), proximo_(op_.nfini) {}

bool ArquivoTexto::adiciona(const NotaLida& n) {
    const bool numeraPeloFormulario = op_.tpnf == "F" && op_.nfini > -1 && op_.ambiente == 2;
    const qint64 numero = numeraPeloFormulario ? qint64(proximo_) : n.numero;
    const auto bloco = MontaBloco(op_.tpnf, n.texto, numero);
    if (!bloco) {
        r_.deixadas << n.sequencial;
        return false;
    }
    if (numeraPeloFormulario) proximo_ += 1;
    menor_ = std::min(menor_, numero);
    maior_ = std::max(maior_, numero);
    GravaArquivoTexto(op_.tpnf, n.sequencial, QStringLiteral("NOTA FISCAL|1|") + QChar(13) + *bloco);
    blocos_ += *bloco;
    romaneio_ = n.romaneio;
    r_.escritas << n.sequencial;
    return true;
}

ArquivoGerado ArquivoTexto::conclui() {
    if (r_.escritas.isEmpty()) return r_;
    const QString nome = NomeArquivo(menor_, maior_, op_.usuario, op_.servidor, ParteRomaneio(op_.tpnf, romaneio_));
    SalvaArquivo(op_.pasta, nome, ConteudoArquivo(int(r_.escritas.size()), blocos_));
    r_.nome = nome;
    return r_;
}

ArquivoGerado GeraArquivoTexto(const OpcoesTexto& op, const QList<NotaLida>& notas) {
    // A field the text cannot hold refuses the whole run before the first note is archived.
    for (const NotaLida& n : notas) MontaBloco(op.tpnf, n.texto, n.numero);
    ArquivoTexto arquivo(op);
    for (const NotaLida& n : notas) arquivo.adiciona(n);
    return arquivo.conclui();
}

}  // namespace invoicing::nfe
