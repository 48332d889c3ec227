// "Importar Multi CTe" pressed on each row of the purchase-note list's freight tab, for a tab of
// 10 and of 1,000 CT-e of layout 4.00 (supplier 9471's, one day each), every CT-e saved as a
// purchase note by the real third-generation screen, in ms per CT-e beside the bare entry: the
// same screen opened by name with the same request for each CT-e of a twin set (the least the
// same work needs, without the list's checks and the refresh after each press). Also the same
// presses with the local fake import screen (the list's own work per CT-e), and the statements
// per CT-e. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare entry, ms per CT-e flat from 10 to 1,000.

#include <chrono>
#include <cstdio>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "fixtures/FakeImportacaoXml.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "browser_multicte";

// The clerk sees company 1's notes, whose closing follows each save.
const std::string kFixture = bench::visibilidade({}) +
    "UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1;"
    "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
    "DELETE FROM velmo_ven.item_multicte WHERE id_item_multicte IN (5160, 5161);"
    "UPDATE velmo_mat.nota_saida SET data_emissao = TIMESTAMP '2026-11-02 00:00:00' WHERE sequencial_nota_saida = 5150;";

// n CT-e numbered from `primeiro`, issued on `dia`.
void insereCTes(int primeiro, int n, const QDate& dia) {
    for (int i = 0; i < n; ++i) {
        const int numero = primeiro + i;
        fakes::CTeFornecedor c;
        c.numero = QString::number(numero);
        c.chave = fakes::ChaveCTe400(numero);
        c.dhEmi = dia.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T11:00:00-03:00");
        c.chavesNFe = {QStringLiteral("35261244555666000199550020000051501000051501")};
        platform::db::Sql(
            "INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, integrado, protocolo_integracao, cte_numero, cte_serie, "
            "cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml) VALUES (CAST(:N AS numeric), 13, 1, CAST(:N AS numeric), "
            "CAST(:N AS numeric), 1, :CHAVE, CAST(:DIA AS timestamp(0)), 'A', :XML)",
            {{"N", numero}, {"CHAVE", c.chave}, {"DIA", QDateTime(dia, QTime(11, 0))}, {"XML", QString::fromUtf8(fakes::DocumentoCTeFornecedor(c))}})
            .Exec();
    }
}

// The list on the tab, on the day `dia`.
purchase::TF_Nota_Entrada_Novo* lista(const QDate& dia) {
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    t->Show();
    t->pgPrincipal->SetActivePage(t->tsMultiCte);
    t->cxDataInicialMultiCTE->SetDate(dia);
    t->cxDataFinalMultiCTE->SetDate(dia);
    t->btnLocaliza->Press();
    return t;
}

// Every row pressed once, first to last; the CT-e the presses left without a note.
int pressionaTodas(purchase::TF_Nota_Entrada_Novo& t, int primeiro, int n) {
    for (int i = 0; i < n; ++i) {
        if (!t.Q_MultiCTE->Locate("CTE_NUMERO", primeiro + i)) return n - i;
        t.btnImportarMultiCTE->Press();
    }
    return std::stoi(platform::db::Sql("SELECT CAST(count(*) AS varchar) FROM velmo_ven.item_multicte i WHERE i.cte_numero BETWEEN "
                                       "CAST(:A AS numeric) AND CAST(:B AS numeric) AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "
                                       "WHERE n.chave_acesso = i.cte_chave_acesso)",
                                       {{"A", primeiro}, {"B", primeiro + n - 1}})
                         .Text()
                         .toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_browser_multicte", kQuem, kFixture, 1);
    auto& db = lib.db();
    // The screens the list reaches, as the library's start-up registers them.
    purchase::RegistraNotaEntradaDeParaV2();
    purchase::RegistraNotaEntradaDeParaV3();
    purchase::item::RegistraItemNotaEntrada();
    double razao = 0;
    int dia = 0;
    for (int n : {10, 1000}) {
        // The tab's set, the bare set and the fake-screen set, each on a day of its own.
        const int base = 100000 + n * 10;
        const QDate diaLista = QDate(2026, 12, 1).addDays(dia++), diaNu = QDate(2026, 12, 1).addDays(dia++),
                    diaFalso = QDate(2026, 12, 1).addDays(dia++);
        insereCTes(base, n, diaLista);
        insereCTes(base + n, n, diaNu);
        insereCTes(base + 2 * n, n, diaFalso);
        db.exec(QStringLiteral("ANALYZE"));

        auto* t = lista(diaLista);
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        const int falhas = pressionaTodas(*t, base, n);
        const double ours = bench::seconds(t0, Clock::now()) * 1000 / n;
        const double comandos = double(db.log().count() - antes) / n;
        t->Free();
        if (falhas) {
            std::fprintf(stderr, "%s: %d of %d CT-e not entered: %s\n", kQuem, falhas, n,
                         platform::db::Sql("SELECT string_agg(DISTINCT COALESCE(cte_log_erros, '-'), ' / ') FROM velmo_ven.item_multicte "
                                           "WHERE cte_numero BETWEEN CAST(:A AS numeric) AND CAST(:B AS numeric)",
                                           {{"A", base}, {"B", base + n - 1}})
                             .Text()
                             .toStdString()
                             .c_str());
            return 1;
        }

        // The bare entry: the screen opened with the request the list makes, for each CT-e.
        const auto t1 = Clock::now();
        for (int i = 0; i < n; ++i) {
            const int numero = base + n + i;
            velmo::telas::ImportaXmlCTe pedido;
            pedido.codigoEmpresa = 1;
            pedido.ufEmpresa = QStringLiteral("PR");
            pedido.chaveAcesso = fakes::ChaveCTe400(numero);
            pedido.xml = platform::db::Sql("SELECT cte_xml FROM velmo_ven.item_multicte WHERE cte_numero = CAST(:N AS numeric)", {{"N", numero}}).Text();
            pedido.dataEmissao = diaNu;
            pedido.dataEntrada = diaNu;
            pedido.categoriaEntrada = 5150;
            pedido.conta = 3101;
            pedido.objetoCusto = 9911;
            try {
                velmo::ImportaCTeSemUsuario(nullptr, QStringLiteral("4.00"), pedido, [](QObject*, const std::exception&) {});
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: bare entry of CT-e %d: %s\n", kQuem, numero, e.what());
                return 1;
            }
        }
        const double bare = bench::seconds(t1, Clock::now()) * 1000 / n;

        // The list's own work: the same presses on the fake screen.
        double falso = 0;
        {
            fakes::FakeImportacaoXml importacao;
            auto* f = lista(diaFalso);
            const auto t2 = Clock::now();
            for (int i = 0; i < n; ++i) {
                f->Q_MultiCTE->Locate("CTE_NUMERO", base + 2 * n + i);
                f->btnImportarMultiCTE->Press();
            }
            falso = bench::seconds(t2, Clock::now()) * 1000 / n;
            f->Free();
            if (int(importacao.pedidos.size()) != n) {
                std::fprintf(stderr, "%s: %zu CT-e reached the fake screen of %d\n", kQuem, importacao.pedidos.size(), n);
                return 1;
            }
        }
        // The fake took the import screens' names away: the library's own come back.
        purchase::RegistraNotaEntradaDeParaV2();
        purchase::RegistraNotaEntradaDeParaV3();
        razao = ours / bare;
        std::printf("%s: %d CT-e: press %.3f ms per CT-e (%.1f statements per CT-e), bare entry %.3f ms per CT-e, "
                    "with the fake screen %.3f ms per CT-e\n",
                    kQuem, n, ours, comandos, bare, falso);
    }
    std::printf("ratio %.2f (ours/bare entry: each row's press against the same screen opened with the same request, 1,000 CT-e)\n", razao);
    return 0;
}
