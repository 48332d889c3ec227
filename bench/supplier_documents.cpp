// The supplier-document tab over lists of 10 and 1,000 documents: every row ticked ("Selecionar
// Todos") and every cell's style decided as the grid draws them, beside the bare work, a memory
// table of the same rows walked and ticked with its fields read; with the statements one tick of
// all sends. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: no statement per row; at most 3x bare, flat from 10 to 1,000.
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "supplier_documents";

// Company 3 (CNPJ 44.000.100/0001-00 and 44.000.200/0001-00 for the second list) with 10 and 1,000
// of today's documents, half of them acknowledged.
const char kDocumentos[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf, id_pais) VALUES
  (4450, 'Bench Dez Documentos', '44.000.100/0001-00', 'PR', 1), (4451, 'Bench Mil Documentos', '44.000.200/0001-00', 'PR', 1);
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(session_user), 4450), (upper(session_user), 4451)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, nsu, dhemi, tipo_consulta, serie, nnf,
       situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, origem_xml)
SELECT 4450000 + g, '41261225010001000148550010' || lpad(CAST(g AS varchar), 17, '0') || '0', CASE WHEN g <= 10 THEN 4450 ELSE 4451 END,
       g, date_trunc('day', velmo.sysdate()), 'NFE', 1, g, CASE WHEN g % 7 = 0 THEN 'CANCELADA' ELSE 'AUTORIZADA' END, 100 + g,
       '25010001000148', 'Frigorífico Campo Verde Ltda', CASE WHEN g % 2 = 0 THEN 'S' ELSE 'N' END, 'N', 'A'
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento)
SELECT chave, velmo.sysdate(), '2' FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno > 4450000 AND nnf % 2 = 0;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_documentos_fornecedor", kQuem, kDocumentos, 1);
    auto& db = lib.db();
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    t->FormShow(t);
    t->pgPrincipal->setCurrentWidget(t->tsImportacaoXML);
    auto* g = t->grd_ImportacaoXml;
    double razao = 0, porDoc10 = 0;
    int falhas = 0;
    for (const auto& [empresa, n] : {std::pair{4450, 10}, std::pair{4451, 1000}}) {
        t->Combo_Empresa->ChooseKey(empresa);
        if (g->ViewRowCount() != n) ++falhas;
        const int vezes = n == 10 ? 200 : 10;
        const int colunas = int(g->Columns().size());
        long long comandos = 0;
        const auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            t->b_SelecionarTodos->Press();
            comandos = db.log().count() - antes;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < colunas; ++c) (void)g->CellStyle(g->RecordOfViewRow(r), c);
        }
        const double nosso = bench::ms(t0, Clock::now()) / vezes;
        if (t->QuantidadeSelecionada() != n) ++falhas;

        // The bare work: the same rows in a memory table, walked and ticked, the fields a style reads read.
        platform::db::MemTable m;
        m.CopyStructure(*t->Q_ImportaXML);
        m.Open();
        m.LoadFromDataSet(*t->Q_ImportaXML);
        const auto t1 = Clock::now();
        long long lidos = 0;
        for (int v = 0; v < vezes; ++v) {
            auto& marca = m.FieldByName(QStringLiteral("CHECK"));
            for (m.First(); !m.Eof(); m.Next()) {
                m.Edit();
                marca.SetValue(1);
                m.Post();
                for (const char* f : {"MDE", "XML", "CADASTRADO", "EVENTO", "CIENCIAOPERACAO_CONFIRMADA", "ORIGEM_XML", "SITUACAO"})
                    lidos += m.FieldByName(QString::fromLatin1(f)).AsString().size() * colunas;
            }
        }
        const double bare = bench::ms(t1, Clock::now()) / vezes;
        if (lidos <= 0) ++falhas;
        std::printf("%s: %d documents: tick all and draw %.3f ms (%lld statements), bare walk %.3f ms, %.4f ms per document\n", kQuem, n,
                    nosso, comandos, bare, nosso / n);
        if (n == 10) porDoc10 = nosso / n;
        if (n == 1000) {
            razao = bare > 0 ? nosso / bare : 0;
            std::printf("%s: per document at 1,000 over per document at 10: %.2f\n", kQuem, porDoc10 > 0 ? (nosso / n) / porDoc10 : 0);
        }
    }
    t->Free();
    if (falhas) std::printf("%s: %d checks failed\n", kQuem, falhas);
    std::printf("ratio %.2f (ours/bare, ticking all of 1,000 documents and deciding every cell's style)\n", razao);
    return falhas ? 1 : 0;
}
