// The third-generation import screen's item mapping: leaving the entry category of an NF-e 4.00
// of 10 and of 990 items (the most its layout allows), every item's product learned for a
// material, from what the category learned (automatic taxes off) and from the entry-tax rules
// (on), in ms per item and statements per item, beside the bare mapping (MapeamentoNu.h): the
// very statements the mapping sent (the category, its learned rows, the supplier's products, the
// materials, the PIS/COFINS defaults or the three rules, the checks of the codes) sent again on
// a raw connection, and each item's row built from the document and the rows read, its figures
// parsed and its codes and material looked up. One lookup per table and document against one per
// item would be the tables times the items. Needs the test cluster (scripts/pg start test) and
// its template database. Goal: at most 3x the bare mapping and flat from 10 to 990 items.

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "MapeamentoNu.h"
#include "Reenvio.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_mapping";

// Supplier 9471's codes "AB-1" ... "AB-990" are the materials "BV1" ... "BV990" (bought in KG); category 4875
// learned the document's codes and has its rules from PR to SP.
const char kFixture[] =
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4875, 'BENCH XML V3');"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
    "SELECT 'BV' || i, 'MATERIAL ' || i, 'KG', 'D', 2501 FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
    "SELECT 'BV' || i, 'KG', 1, 1 FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
    "SELECT 9471, 'AB-' || i, 'BV' || i FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
    "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4875, 4875, '5101', '1101');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "VALUES (4875, 4875, '000', '090');"
    "INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, "
    "codigo_situacao_ipi_para) VALUES (4875, 4875, '000', '03');"
    "INSERT INTO velmo_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, "
    "codigo_st_pis_cofins_para) VALUES (4875, 4875, '07', '70');"
    "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
    "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, "
    "credita_diferencial_aliquota, difal_forma_calculo, usuario_criacao, data_criacao) VALUES "
    "(4875, 4875, 'PR', 'SP', DATE '2026-01-01', 1102, '000', 12, 0, 1, 0, 0, 'U', 'BENCH', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial, "
    "codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES "
    "(4875, 4875, DATE '2026-01-01', '03', 0, 0, 0, 'BENCH', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial, "
    "codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, "
    "credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES "
    "(4875, 4875, DATE '2026-01-01', '01', '101', '70', 0, 0, 0, 0, 0, 'BENCH', velmo.sysdate());"
    "ANALYZE;";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_mapeamento_v3", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::MapeamentoNu b(cru, kQuem);
    double pior = 0;
    for (bool automatico : {false, true}) {
        bench::mustRun(lib.conn, automatico ? "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01'"
                                            : "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL",
                       kQuem);
        for (int n : {10, 990}) {
            fakes::NFe400 nfe;
            nfe.itens = n;
            const QByteArray xml = fakes::DocumentoNFe400(nfe);
            const int vezes = n > 100 ? 5 : 50;
            long long comandos = 0;
            Clock::duration passe{};
            std::vector<platform::db::SentStatement> enviadas;
            for (int v = 0; v < vezes; ++v) {
                auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
                t->CodigoEmpresa = 1;
                t->UfEmpresa = QStringLiteral("SP");
                t->nEspecie = QStringLiteral("NFE");
                t->XMLDocument1.XML = xml;
                t->ExecutaWS(t->nEspecie);
                velmo::ImportacaoXMLEmAndamento = true;
                t->HabilitaDesabilitaImpostoEntradaAutomatico();
                t->CarregaDadosNotaFiscal();
                t->edt_Data->SetDate(QDate(2026, 12, 16));
                t->HabilitaDesabilitaImpostoEntradaAutomatico();
                t->edt_CategoriaEntrada->setText(QStringLiteral("4875"));
                const long long antes = db.log().count();
                std::optional<bench::GravaEnviadas> grava;
                if (v == 0) grava.emplace(db, enviadas);
                const auto t0 = Clock::now();
                t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
                passe += Clock::now() - t0;
                grava.reset();
                comandos += db.log().count() - antes;
                if (t->RxMemoryData->RecordCount() != n) std::printf("(%d rows built of %d)\n", t->RxMemoryData->RecordCount(), n);
                velmo::ImportacaoXMLEmAndamento = false;
                t->Free();
            }
            const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
            const double puro = b.ms(xml, enviadas, vezes * 4);
            std::printf("%s: automatic taxes %s, NF-e items %d: the mapping %.4f ms per item (%.1f statements a mapping, %.3f per item), "
                        "the bare mapping %.4f ms per item (%.2fx)\n",
                        kQuem, automatico ? "on" : "off", n, nosso / n, double(comandos) / vezes, double(comandos) / vezes / n, puro / n,
                        nosso / puro);
            if (n > 100) pior = std::max(pior, nosso / puro);
        }
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare mapping: the same statements sent again, the items walked and their rows built; 990 items, the worse "
                "of automatic taxes off and on)\n",
                pior);
    return 0;
}
