// Products and services in blocks of their own on one sheet (the Yorvel form), each carried over
// the sheets by the form's rule: product rows from line 30 (26 on a continued sheet), services in
// passes of up to five lines from 52; a pass runs once the products are done or ten product lines
// fill the sheet, and the sheet breaks after a pass while anything is left. Every loop makes
// progress: a step that prints nothing forces the service pass, so every row prints.
#include "printing/standalone/MotorNotaAvulsa.h"

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Format.h"
#include "printing/CamposImpressao.h"
#include "printing/Paginacao.h"
#include "printing/standalone/MotorNotaAvulsa_SQL.h"

namespace printing {

using platform::db::Query;

namespace {

constexpr int kLinhaProdutos = 30, kLinhaProdutosSeguinte = 26, kLinhaServicos = 52;
constexpr int kPedacoServico = 80, kLinhasPasso = 5;
// The product lines that open the service pass, and the services the last product row waits for.
constexpr int kLinhasParaServicos = 10, kServicosParaUltimoProduto = 12;
constexpr int kPedacoReserva = 45;

}  // namespace

void MotorNotaAvulsa::imprimeBlocos(Query& produtos, const QStringList& observacoes) {
    auto f = [](Query& q, const char* c) -> platform::db::Field& { return q.FieldByName(QLatin1String(c)); };
    auto texto = [](const QString& t) { return velmo::TextoEmUmaLinha(Rotinas::RemoveAcentos(t)); };
    const QString moeda = QStringLiteral("###,###,##0.00");

    // The line reserve: a line per product row and the pieces of the long descriptions.
    auto servicos = abre(Servicos_Avulsa_SQL, "seq_nota");
    int reserva = 0, servicosRestantes = 0;
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        ++reserva;
        const QString d = texto(f(produtos, "DESCRICAO").AsString());
        if (d.size() > kPedacoReserva) reserva += int(pedacosDescricao(f(produtos, "DESCRICAO").AsString()).size());
    }
    for (servicos->First(); !servicos->Eof(); servicos->Next()) {
        ++servicosRestantes;
        const qsizetype t = texto(f(*servicos, "DESCRICAO").AsString()).size();
        if (t > kPedacoReserva) reserva += int((t + kPedacoReserva - 1) / kPedacoReserva);
    }
    const bool comServicos = servicosRestantes > 0;
    produtos.First();
    servicos->First();

    int linhaP = kLinhaProdutos, linhaS = kLinhaServicos, linhasP = 0, linhasS = 0;
    QString pendente;
    bool retencaoPendente = false;  // the current service's withholding line not printed yet
    rtl::Decimal totalP, totalS, retido;

    auto transporte = [&](bool de) {
        if (!de) {
            if (totalP > rtl::Decimal(0))
                imprime(linhaP, 28, QStringLiteral("A TRANSPORTAR....    ") + rtl::FormatFloat(QStringLiteral("##,###,##0.00"), totalP), 0);
            if (totalS > rtl::Decimal(0))
                imprime(linhaS, 28, QStringLiteral("A TRANSPORTAR....    ") + rtl::FormatFloat(QStringLiteral("##,###,##0.00"), totalS), 0);
            return;
        }
        linhaP = kLinhaProdutosSeguinte;
        linhaS = kLinhaServicos;
        if (totalP > rtl::Decimal(0)) {
            imprime(linhaP++, 8, QStringLiteral("DE TRANSPORTE ..... ") + rtl::FormatFloat(moeda, totalP), 0);
            linhasP = 1;
        }
        if (totalS > rtl::Decimal(0)) {
            imprime(linhaS++, 2, QStringLiteral("DE TRANSPORTE ..... ") + rtl::FormatFloat(moeda, totalS), 0);
            linhasS = 1;
        }
    };
    Paginacao folhas(imp_, layout_.paginas,
                     Paginacao::Ganchos{[&] {
                                            imprimeCampos(layout_.cabecalhoSeguinte, 0);
                                            imprime(19, 114, velmo::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")), 0);
                                        },
                                        [&](const std::vector<Campo>& c) {
                                            imprimeCampos(c, 0);
                                            if (comServicos) imprimeCampos(layout_.mascarasServico, 0);
                                        },
                                        transporte});

    // A service pass: up to five lines; true when it printed one.
    auto passoServicos = [&] {
        bool imprimiu = false;
        linhasS = 0;
        while (!servicos->Eof() && linhasS < kLinhasPasso) {
            // The last service waits for the products.
            if (!produtos.Eof() && servicosRestantes == 1) break;
            imprimiu = true;
            ++linhasS;
            if (pendente.isEmpty()) {
                totalS += f(*servicos, "VALOR_TOTAL").AsDecimal();
                imprimeCampos(layout_.linhaServico, linhaS, servicos.get());
                pendente = texto(f(*servicos, "DESCRICAO").AsString());
                retencaoPendente = f(*servicos, "IRRF").AsDecimal() > rtl::Decimal(0);
            }
            imprime(linhaS, 20, pendente.left(kPedacoServico), 0);
            pendente.remove(0, kPedacoServico);
            if (pendente.size() >= 2) {
                // The rest goes on after the break; the carry line below the text, not over it.
                if (linhasS >= kLinhasPasso) {
                    ++linhaS;
                    break;
                }
                ++linhaS;
                ++linhasS;
                imprime(linhaS, 20, Rotinas::TiraAcentos(pendente.left(kPedacoServico)), 0);
                pendente.remove(0, kPedacoServico);
            }
            // Once per service, however many steps its text takes.
            if (retencaoPendente) {
                const rtl::Decimal irrf = f(*servicos, "IRRF").AsDecimal();
                ++linhaS;
                retido += (f(*servicos, "VALOR_TOTAL").AsDecimal() * irrf).divide(rtl::Decimal(100), 8);
                imprime(linhaS, 8,
                        QStringLiteral("Imposto de Renda Retido na Fonte ") + rtl::FormatFloat(QStringLiteral("#0"), irrf) +
                            QStringLiteral("% : ") + rtl::FormatFloat(moeda, retido),
                        platform::print::Fonte::comp12);
                retencaoPendente = false;
            }
            if (pendente.isEmpty()) servicos->Next();
            ++linhaS;
            --servicosRestantes;
        }
        return imprimiu;
    };
    // The page control; true when it printed or broke the page. `forca`: the pass runs whatever
    // the product lines.
    auto verifica = [&](bool forca) {
        bool andou = false, continua = false;
        if (forca || produtos.Eof() || linhasP >= kLinhasParaServicos) {
            andou = passoServicos();
            continua = !produtos.Eof() || !servicos->Eof() || !pendente.isEmpty();
        }
        if (continua) folhas.quebraBlocos();
        return andou || continua;
    };

    while (!produtos.Eof() || !servicos->Eof()) {
        bool andou = false;
        if (!produtos.Eof() && (reserva > 1 || (reserva == 1 && servicosRestantes <= kServicosParaUltimoProduto))) {
            andou = true;
            totalP += f(produtos, "VALOR_TOTAL").AsDecimal();
            imprimeCampos(layout_.linhaItem, linhaP);
            const QStringList pedacos = pedacosDescricao(f(produtos, "DESCRICAO").AsString());
            for (int i = 0; i < pedacos.size(); ++i) {
                if (i > 0) {
                    ++linhaP;
                    ++linhasP;
                    verifica(false);
                }
                imprime(linhaP, layout_.colunaDescricao, pedacos[i], 0);
            }
            produtos.Next();
            ++linhaP;
            --reserva;
            ++linhasP;
        }
        if (!verifica(false) && !andou) verifica(true);
    }

    // The observation lines below the products (counted before the sheet was drawn).
    ++linhaP;
    for (const QString& o : observacoes) imprime(linhaP++, layout_.colunaObservacao, o, 0);

    if (comServicos) {
        auto totais = abre(Totais_Servico_Avulsa_SQL, "sequencial");
        imprimeCampos(layout_.totaisServico, 0, totais.get());
    }
}

}  // namespace printing
