// Saves one item of a distribution note through the note screen's item dialog, weighed from the
// free boxes of a butcher load, for 10 and for 1,000 boxes: the statements one save sends (the
// boxes are linked in one statement, so the count does not grow with them) and boxes per second.
// Each save is removed again, which frees its boxes. Needs the test cluster (scripts/pg start
// test) and its template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: statements per save the same for 10 and for 1,000 boxes.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;
using namespace platform::ui;

static PGconn* conecta(const std::string& dsn) { return bench::connect(dsn, "nota_distribuicao"); }
static void executa(PGconn* c, const char* sql) { bench::mustRun(c, sql, "nota_distribuicao"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_nota_distribuicao", "nota_distribuicao");
    PGconn* conn = conecta(banco.dsn());
    executa(conn, "BEGIN");
    // A billed butcher load of one order: product 9911 in 1,000 boxes, product 9912 in 10, each box
    // of its own weight and packaging; an ICMS group for both.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9911, 'Frigorífico Bench');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9911, 0);
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('RS', 9) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (9911, 'Açougue Bench', 'RS');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9911, 'Venda');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_grupo_icms)
VALUES (9911, 99911, 'Carcaça', 'KG', 9911), (9912, 99912, 'Miúdos', 'KG', 9911);
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,
                                       codigo_natureza_operacao)
SELECT 9911, 9911, codigo_regiao_uf, '000', 5101 FROM velmo_mat.estado WHERE uf = 'RS';
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9911, 9911);
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              sequencial_romaneio, situacao)
VALUES (9911, 9911, 9911, 9911, 9911, 'F');
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
                                   quantidade_expedido, quantidade_peso, tipo_unidade_medida, valor_unitario, desconto)
VALUES (99111, 9911, 9911, 1000, 1000, 25000, 'P', 12.50, 0), (99121, 9911, 9912, 10, 10, 100, 'P', 8.00, 0);
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem)
SELECT 9911000 + g, 99111, 20 + g % 10, 0.5 FROM generate_series(1, 1000) g
UNION ALL
SELECT 9912000 + g, 99121, 10, 0.5 FROM generate_series(1, 10) g;
ANALYZE;)SQL");
    executa(conn, "COMMIT");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::db::Query romaneio;
    romaneio.SetSql(QStringLiteral("SELECT 9911 SEQUENCIAL_ROMANEIO, 9911 CODIGO_EMPRESA, CAST(NULL AS varchar) DISTRIBUIR"));
    romaneio.Open();
    DialogScript script;
    DialogService::Instance().SetScript(&script);
    auto* tela = Form::Create<billing::TF_Gera_Nota_Saida>(nullptr);
    tela->Recebe({&romaneio, QDate::currentDate()});
    tela->Show();
    QApplication::processEvents();
    tela->Edit2->setText(QStringLiteral("9911"));
    tela->Edit3->setText(QStringLiteral("9911"));

    // One save of `qtde` boxes of the product: its statements and seconds; the item is removed after.
    struct Medida {
        long long statements = 0;
        double segundos = 0;
    };
    const auto salva = [&](const QString& codigo, const QString& qtde) {
        Medida m;
        script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) {
            auto& d = static_cast<billing::TF_Gera_Nota_Saida_Produto&>(t);
            d.SetActiveControl(d.DBEdit1);
            d.DBEdit1->TypeText(codigo);
            d.SetActiveControl(d.DBEdit2);
            d.DBEdit2->TypeText(qtde);
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            d.B_Grava->Press();
            m.segundos = bench::seconds(t0, Clock::now());
            m.statements = db.log().count() - antes;
        });
        if (tela->nota_saida == 0) tela->b_executa->Press();
        else tela->b_adiciona->Press();
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        tela->b_remove->Press();
        return m;
    };
    const Medida poucas = salva(QStringLiteral("99912"), QStringLiteral("10"));
    const int runs = 5;
    Medida muitas;
    for (int i = 0; i < runs; ++i) {
        const Medida m = salva(QStringLiteral("99911"), QStringLiteral("1000"));
        muitas.statements = m.statements;
        muitas.segundos += m.segundos;
    }
    const bool limpo = script.Done() && script.failures.empty();
    for (const auto& f : script.failures) std::fprintf(stderr, "nota_distribuicao: %s\n", qPrintable(f));
    DialogService::Instance().SetScript(nullptr);
    tela->Free();
    romaneio.Close();
    db.setHandle(nullptr);
    PQfinish(conn);
    const double porSave = muitas.segundos / runs;
    std::printf("save of 10 boxes: %lld statements, %.4f s\n", poucas.statements, poucas.segundos);
    std::printf("save of 1000 boxes: %lld statements, %.4f s\n", muitas.statements, porSave);
    std::printf("%lld statements per item (10 boxes: %lld), %.0f boxes per second\n", muitas.statements, poucas.statements,
                1000.0 / porSave);
    return limpo && muitas.statements == poucas.statements ? 0 : 2;
}
