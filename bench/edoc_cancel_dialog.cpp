// Opens the document-server panel's cancellation dialog on 10 and on 1,000 selected notes, all of
// orders shipped with the box reader (so the grid of several documents is shown), and confirms
// it; prints, for each, the time per note beside a bare walk of the same selection and the
// statements one opening sends. The bare walk is the least the dialog's work needs, once per
// note in one pass: the note counted by its reader items, its two working columns cleared, its
// reception set as the grid takes it, and that reception read back as the confirmation does. The
// dialog's own opening (its form, panels and grid made and shown, whatever the selection) has
// no counterpart in a walk: the figure compares what one more note costs, the difference
// between 1,000 and 10 notes over the 990 more, with the walk's, and names the opening apart.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per opening the same for 10 and 1,000 notes (the parameters read once);
// the cost of one more note at most 3x the bare walk's.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_cancel_dialog"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_cancel_dialog", "edoc_cancel_dialog");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_cancel_dialog");
    // One company requiring a closed reception, 1,010 authorised notes of orders with an item
    // shipped by the reader.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9905, 'Frigorífico Bench', 'SP', '99.888.777/0001-55');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe, exige_recepcao_cancelamento) VALUES (9905, 1, 1);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9905, 'Cliente Bench');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (9905, 9905, 'PICANHA BENCH');
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao)
SELECT 992000 + g, 9905, 9905, 'F' FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque)
SELECT 992000 + g, 992000 + g, 9905, 'L' FROM generate_series(1, 1010) g;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
                                   sequencial_nota)
SELECT 992000 + g, 9905, 'A', 1, g, 'NF', '1', 'Cliente Bench', 992000 + g FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, codigo_cliente, sequencial_pedido)
SELECT 992000 + g, 9905, 992000 + g, 9905, 992000 + g FROM generate_series(1, 1010) g;
ANALYZE;)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    painel->TabSheetRomaneio->SetTabVisible(true);
    painel->Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(9905);
    painel->Q_ParametrosVendas->Open();

    std::string linha;
    long long statements[2] = {0, 0};
    double abertura[2] = {0, 0}, caminhada[2] = {0, 0};  // ms per opening, ms per walk
    int i = 0, falhas = 0;
    for (const auto& [primeira, n] : {std::pair{1, 10}, std::pair{11, 1000}}) {
        QList<long long> notas;
        for (int g = primeira; g < primeira + n; ++g) notas << 992000 + g;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        auto& sel = *painel->Q_NFeSelecionada;
        sel.Close();
        sel.Open();
        const int vezes = n == 10 ? 50 : 5;
        double sDialogo = 0, sWalk = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            auto* d = platform::ui::Form::Create<edoc::TF_eDocCancelamento>(painel, *painel);
            d->Show();
            d->MemoJustificativaCancelamento->SetText(QStringLiteral("Desistência do cliente na entrega"));
            // Each listed document with its closed reception, as the grid takes it.
            {
                auto& recepcao = sel.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
                const platform::db::ControlsOff quieto(sel);
                for (sel.First(); !sel.Eof(); sel.Next()) {
                    sel.Edit();
                    recepcao.SetValue(1);
                    sel.Post();
                }
            }
            painel->vDadosCancelamento = {};
            d->B_Sair->Click();
            if (!painel->vDadosCancelamento.confirmado || !d->vVariosDocumentosComLeitor) ++falhas;
            d->Free();
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sDialogo += bench::seconds(t0, t1);

            // The bare walk: each note counted, cleared, given its reception and confirmed.
            auto t2 = Clock::now();
            long long leitor = 0, confirmadas = 0;
            {
                const auto& itens = sel.FieldByName(QStringLiteral("QTD_ITENS_LEITOR"));
                auto& recepcao = sel.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
                auto& destino = sel.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
                for (sel.First(); !sel.Eof(); sel.Next()) {
                    leitor += itens.AsInteger();
                    sel.Edit();
                    recepcao.SetValue(QVariant());
                    destino.SetValue(QVariant());
                    sel.Post();
                    sel.Edit();
                    recepcao.SetValue(1);
                    sel.Post();
                    if (recepcao.Value().toDouble() > 0) ++confirmadas;
                }
            }
            auto t3 = Clock::now();
            sWalk += bench::seconds(t2, t3);
            if (leitor != n || confirmadas != n) ++falhas;
        }
        statements[i] = enviados;
        abertura[i] = sDialogo * 1000 / vezes;
        caminhada[i] = sWalk * 1000 / vezes;
        ++i;
        const double msDialogo = sDialogo * 1000 / vezes / n, msWalk = sWalk * 1000 / vezes / n;
        std::printf("%4d notes: dialog %.3f ms per note, bare walk %.3f ms per note, %lld statements per opening\n", n, msDialogo, msWalk,
                    enviados);
        if (n == 1000) {
            const double maisDialogo = (abertura[1] - abertura[0]) / 990, maisWalk = (caminhada[1] - caminhada[0]) / 990;
            char b[300];
            std::snprintf(b, sizeof b,
                          "ratio %.2f (ours/bare ms per note more, cancellation dialog opened and confirmed on 1,000 notes against 10: "
                          "%.4f/%.4f; the opening itself %.2f ms), %lld statements per opening",
                          maisWalk > 0 ? maisDialogo / maisWalk : 0.0, maisDialogo, maisWalk, abertura[0] - 10 * maisDialogo, enviados);
            linha = b;
        }
    }
    painel->Free();
    velmo::LimpaClausulaIn(1);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per opening differ: %lld for 10 notes, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
