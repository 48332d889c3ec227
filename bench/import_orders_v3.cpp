// The third-generation import screen's items steered by two linked purchase orders: the clerk
// types a product on each of 10 and of 100 items, and every product typed refreshes every item
// from the orders; total statements and ms, and per typed product, beside the bare work of one
// refresh: the same three readings (the materials with their units, whether the first order is
// direct, the orders' items of every material) prepared on a raw connection, and every item of a
// memory table of the same fields written. A per-item refresh would read about six statements
// per item at each product typed (items x edits); this one reads a constant number per edit.
// Also the CT-e titles the carrier's rules of 10 and 1,000 instalments make at a category
// accepted, per title, beside the same rules read and the titles appended to a memory table.
// Needs the test cluster (scripts/pg start test) and its template database.
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "platform/db/DataSet.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Ordens_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_orders_v3";

// Supplier 9471's "AB-1" ... "AB-100" are the materials "BO1" ... "BO100"; category 5130 learned
// the document's codes; the supplier's orders 2026/5130 (by requests, every other one for direct
// application at 4521) and 2026/5131 (direct) buy them all; the supplier is also a carrier with a
// rule set of its own (5130), the category a freight one.
const char kFixture[] =
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, frete) VALUES (5130, 'BENCH ORDENS V3', 1);"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
    "SELECT 'BO' || i, 'MATERIAL ' || i, 'KG', 'D', 2501 FROM generate_series(1, 100) i;"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
    "SELECT 'BO' || i, 'KG', 1, 1 FROM generate_series(1, 100) i;"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
    "SELECT 9471, 'AB-' || i, 'BO' || i FROM generate_series(1, 100) i;"
    "INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
    "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (5130, 5130, '5101', '1101');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "VALUES (5130, 5130, '000', '090');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, "
    "codigo_situacao_ipi_para) VALUES (5130, 5130, '000', '03');"
    "INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
    "codigo_st_pis_cofins_para) VALUES (5130, 5130, '07', '70');"
    "INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo) VALUES (2026, 5130);"
    "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, "
    "codigo_empresa, codigo_fornecedor, direta, ano_processo, numero_processo) VALUES "
    "(2026, 5130, '2026/5130', 1000, 1, 'S', 1, 9471, 0, 2026, 5130), (2026, 5131, '2026/5131', 1000, 1, 'S', 1, 9471, 1, NULL, NULL);"
    "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
    "quantidade_recebida, aprovado, valor_unitario, tipo_aplicacao) "
    "SELECT 513000 + i, 2026, 5130, 'BO' || i, 10, 0, 1, 1, NULL FROM generate_series(1, 100) i UNION ALL "
    "SELECT 514000 + i, 2026, 5131, 'BO' || i, 10, 0, 1, 1, 'A' FROM generate_series(1, 100) i;"
    "INSERT INTO velmo_mat.solicitacao_compra (sequencial_solicitacao_compra, ano_processo, numero_processo, codigo_material, "
    "id_item_compra, tipo, codigo_almoxarifado) SELECT 513000 + i, 2026, 5130, 'BO' || i, 513000 + i, 1 + i % 2, 4521 "
    "FROM generate_series(1, 100) i;"
    "UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1, inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras) "
    "VALUES (5130, 'Transportes Bench', 9471, 5130);"
    "ANALYZE;";

std::string regras(int n) {
    return "INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
           "percentual, dias_vencimento) SELECT 5130000 + i, 5130, i, round(100.0 / " +
           std::to_string(n) + ", 4), i FROM generate_series(1, " + std::to_string(n) + ") i";
}

using Tela = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

Tela* abre(const QByteArray& xml, const char* especie) {
    auto* t = platform::ui::Form::Create<Tela>(nullptr);
    t->CodigoEmpresa = 1;
    t->UfEmpresa = QStringLiteral("SP");
    t->nEspecie = QString::fromLatin1(especie);
    t->XMLDocument1.XML = xml;
    t->ExecutaWS(t->nEspecie);
    velmo::ImportacaoXMLEmAndamento = true;
    t->HabilitaDesabilitaImpostoEntradaAutomatico();
    t->CarregaDadosNotaFiscal();
    velmo::ImportacaoXMLEmAndamento = false;
    t->edt_Data->SetDate(QDate(2026, 12, 16));
    t->edt_CategoriaEntrada->setText(QStringLiteral("5130"));
    t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
    return t;
}

// One refresh's least work: its three readings, and the n items written.
double bareRefresco(bench::Bare& b, int n, int vezes) {
    platform::db::MemTable t;
    for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "UnidadeEstoque", "UnidadeMaterial"})
        t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::String, 40);
    for (const char* c : {"CodigoAlmoxarifado", "AplicacaoDireta"}) t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::Numeric, 0);
    t.Open();
    std::string materiais = "{";
    for (int i = 1; i <= n; ++i) {
        t.Append();
        t.FieldByName(QStringLiteral("ProdutoPara")).SetValue(QStringLiteral("BO%1").arg(i));
        t.Post();
        materiais += (i > 1 ? ",\"BO" : "\"BO") + std::to_string(i) + '"';
    }
    materiais += '}';
    const std::string ordens = "{\"2026/5130\",\"2026/5131\"}";
    const auto t0 = Clock::now();
    for (int v = 0; v < vezes; ++v) {
        PQclear(b.query("materiais", {{"MATERIAIS", materiais}, {"CODIGO_EMPRESA", "1"}}));
        PQclear(b.query("direta", {{"ORDENS", ordens}}));
        PQclear(b.query("itens", {{"MATERIAIS", materiais}, {"ORDENS", ordens}, {"DIRETA", "0"}, {"CODIGO_EMPRESA", "1"}}));
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName(QStringLiteral("DescricaoProdutoPara")).SetValue(QStringLiteral("MATERIAL"));
            t.FieldByName(QStringLiteral("UnidadeEstoque")).SetValue(QStringLiteral("KG"));
            t.FieldByName(QStringLiteral("UnidadeMaterial")).SetValue(QStringLiteral("KG"));
            t.FieldByName(QStringLiteral("CodigoAlmoxarifado")).SetValue(4521);
            t.FieldByName(QStringLiteral("AplicacaoDireta")).SetValue(0);
            t.Post();
        }
    }
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

double bareTitulos(bench::Bare& b, int n, int vezes) {
    platform::db::MemTable t;
    for (const char* c : {"Fornecedor", "Valor"}) t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::Numeric, 0);
    t.AddFieldDef(QStringLiteral("RazaoSocial"), platform::db::FieldType::String, 100);
    t.AddFieldDef(QStringLiteral("NumeroDuplicata"), platform::db::FieldType::String, 7);
    t.AddFieldDef(QStringLiteral("DataVencimento"), platform::db::FieldType::Date, 0);
    for (const char* c : {"Sequencial", "Aprovado"}) t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::Integer, 0);
    t.Open();
    const QDate emissao(2026, 12, 15);
    const auto t0 = Clock::now();
    for (int v = 0; v < vezes; ++v) {
        PQclear(b.query("transportadora", {{"CODIGO_FORNECEDOR", "9471"}, {"SEQUENCIAL_CATEGORIA_ENTRADA", "5130"}}));
        t.Close();
        t.Open();
        for (int i = 0; i < n; ++i) {
            t.Append();
            t.FieldByName(QStringLiteral("Fornecedor")).SetValue(9471);
            t.FieldByName(QStringLiteral("RazaoSocial")).SetValue(QStringLiteral("Transportes Bench"));
            t.FieldByName(QStringLiteral("Valor")).SetValue(QStringLiteral("1.00"));
            t.FieldByName(QStringLiteral("NumeroDuplicata")).SetValue(QStringLiteral("321"));
            t.FieldByName(QStringLiteral("DataVencimento")).SetValue(emissao.addDays(i));
            t.FieldByName(QStringLiteral("Sequencial")).SetValue(i);
            t.FieldByName(QStringLiteral("Aprovado")).SetValue(0);
            t.Post();
        }
    }
    return bench::seconds(t0, Clock::now()) * 1e6 / vezes / n;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_ordens_v3", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::Bare b(cru, kQuem);
    b.prepare("materiais", purchase::Q_MaterialImportacao_SQL);
    b.prepare("direta", purchase::Q_OrdemCompraDireta_SQL);
    b.prepare("itens", purchase::Q_ItensOrdensCompraV3_SQL);
    b.prepare("transportadora", purchase::Q_VerificaTransportadora_SQL);
    double pior = 0;
    for (int n : {10, 100}) {
        fakes::NFe400 nfe;
        nfe.itens = n;
        Tela* t = abre(fakes::DocumentoNFe400(nfe), "NFE");
        for (const char* o : {"2026/5130", "2026/5131"}) {
            auto& oc = *t->RxMemoryOrdemCompra;
            oc.Append();
            oc.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(2026);
            oc.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(QString::fromLatin1(o).mid(5));
            oc.Post();
        }
        auto& d = *t->RxMemoryData;
        // The clerk types each item's product again, as a correction: each refreshes them all.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int i = 1; i <= n; ++i) {
            d.SetRecNo(i);
            d.Edit();
            d.FieldByName(QStringLiteral("ProdutoPara")).SetValue(QStringLiteral("BO%1").arg(i % n + 1));
            d.Post();
        }
        const double total = bench::seconds(t0, Clock::now()) * 1000;
        const long long comandos = db.log().count() - antes;
        t->Free();
        const double nosso = total / n;
        const double puro = bareRefresco(b, n, n);
        std::printf("%s: %d items, 2 orders, %d products typed: %.1f ms, %lld statements (%.1f per product typed; a per-item refresh: "
                    "about %d); %.3f ms per product typed, a bare refresh %.3f ms (%.2fx)\n",
                    kQuem, n, n, total, comandos, double(comandos) / n, 6 * n * n, nosso, puro, nosso / puro);
        pior = std::max(pior, nosso / puro);
    }
    for (int n : {10, 1000}) {
        db.exec(QStringLiteral("DELETE FROM velmo_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 5130"));
        db.exec(QString::fromStdString(regras(n)));
        fakes::CTeFornecedor cte;
        cte.fatura = true;
        Tela* t = abre(fakes::DocumentoCTeFornecedor(cte), "CTE");
        const int vezes = n > 100 ? 5 : 100;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) t->geraTitulosAutomaticos();
        const double nosso = bench::seconds(t0, Clock::now()) * 1e6 / vezes / n;
        const double comandos = double(db.log().count() - antes) / vezes;
        const int titulos = t->RxMTitulos->RecordCount();
        t->Free();
        const double puro = bareTitulos(b, n, vezes);
        std::printf("%s: carrier rules %d: %d titles, %.2f us per title (%.1f statements a rebuild), bare append %.2f us per title (%.2fx)\n",
                    kQuem, n, titulos, nosso, comandos, puro, nosso / puro);
        pior = std::max(pior, nosso / puro);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare: a refresh's three readings and its items written, per product typed at 10 and 100 items; the "
                "rules read and the titles appended, per title at 10 and 1,000 rules; worst case)\n",
                pior);
    return 0;
}
