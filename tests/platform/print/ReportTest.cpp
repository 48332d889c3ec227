// Band reports laid out from a dataset, read back as the texts of each page.
#include <gtest/gtest.h>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

using namespace platform::print;
using platform::db::FieldType;

namespace {

ElementoRelatorio texto(ElementoRelatorio::Tipo tipo, const QString& t, const QString& campo = {}, double left = 0) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, 0, 40, t);
    e.campo = campo;
    e.height = 10;
    return e;
}

// Every band 10 units high; the page's height decides where it breaks. With quebraPorItem a
// second group level on ITEM, and both levels start a new page.
void montaBandas(Relatorio& r, bool quebraPorItem) {
    const auto R = ElementoRelatorio::Rotulo;
    const auto C = ElementoRelatorio::Campo;
    r.adicionaBanda(TipoBanda::Titulo, QStringLiteral("Titulo"), 10).adiciona(texto(R, QStringLiteral("Vendas")));
    r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 10).adiciona(texto(R, QStringLiteral("Cabeçalho")));
    BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("Grupo"), 10);
    grupo.campoGrupo = QStringLiteral("GRUPO");
    grupo.adiciona(texto(C, QStringLiteral("grupo "), QStringLiteral("GRUPO")));
    if (quebraPorItem) {
        grupo.novaPaginaAntes = true;
        BandaRelatorio& sub = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("SubGrupo"), 10);
        sub.campoGrupo = QStringLiteral("ITEM");
        sub.novaPaginaAntes = true;
        sub.adiciona(texto(C, QStringLiteral("sub "), QStringLiteral("ITEM")));
    }
    r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 10).adiciona(texto(C, QStringLiteral("item "), QStringLiteral("ITEM")));
    BandaRelatorio& fim = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("FimGrupo"), 10);
    fim.adiciona(texto(C, QStringLiteral("fim "), QStringLiteral("GRUPO")));
    fim.adiciona(texto(C, QStringLiteral("último "), QStringLiteral("ITEM"), 50));
    r.adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), 10).adiciona(texto(R, QStringLiteral("Total")));
    r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 10)
        .adiciona(texto(ElementoRelatorio::NumeroPagina, QStringLiteral("Página ")));
}

}  // namespace

// Title on the first page only, the page header and footer on every page, a group header before
// a group's first record and its footer after its last (with that record's values), the summary
// after the last group, and a break wherever the next band does not fit above the page footer.
TEST(Relatorio, BandasGruposSumarioEQuebrasDePagina) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int>> linhas;
        double alturaMm;
        std::vector<QStringList> paginas;
        bool quebraPorItem = false;
    };
    const std::vector<std::pair<const char*, int>> tres = {{"A", 1}, {"A", 2}, {"B", 3}};
    const Caso casos[] = {
        {"numa página",
         tres,
         100,
         {{"Vendas", "Cabeçalho", "grupo A", "item 1", "item 2", "fim A último 2", "grupo B", "item 3", "fim B último 3", "Total",
           "Página 1"}}},
        // 20 mm are about 75 units: 6 bands over the footer on the first page.
        {"quebra antes do segundo grupo",
         tres,
         20,
         {{"Vendas", "Cabeçalho", "grupo A", "item 1", "item 2", "fim A último 2", "Página 1"},
          {"Cabeçalho", "grupo B", "item 3", "fim B último 3", "Total", "Página 2"}}},
        {"um registro por grupo",
         {{"A", 1}, {"B", 2}, {"C", 3}},
         100,
         {{"Vendas", "Cabeçalho", "grupo A", "item 1", "fim A último 1", "grupo B", "item 2", "fim B último 2", "grupo C", "item 3",
           "fim C último 3", "Total", "Página 1"}}},
        {"sem registros", {}, 100, {{"Vendas", "Cabeçalho", "Total", "Página 1"}}},
        // Both levels open on the third record: one new page, not an empty one before it.
        {"quebra de página em dois níveis",
         tres,
         100,
         {{"Vendas", "Cabeçalho", "grupo A", "sub 1", "item 1", "Página 1"},
          {"Cabeçalho", "sub 2", "item 2", "fim A último 2", "Página 2"},
          {"Cabeçalho", "grupo B", "sub 3", "item 3", "fim B último 3", "Total", "Página 3"}},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        platform::db::MemTable dados;
        dados.AddFieldDef(QStringLiteral("GRUPO"), FieldType::String, 10);
        dados.AddFieldDef(QStringLiteral("ITEM"), FieldType::Integer);
        dados.Open();
        for (const auto& [grupo, item] : c.linhas) {
            dados.Append();
            dados.FieldByName(QStringLiteral("GRUPO")).SetAsString(QString::fromUtf8(grupo));
            dados.FieldByName(QStringLiteral("ITEM")).SetAsInteger(item);
            dados.Post();
        }
        Relatorio r;
        r.MargemMm = 0;
        r.TamanhoPapel = QPageSize(QSizeF(100, c.alturaMm), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
        r.DataSet = &dados;
        montaBandas(r, c.quebraPorItem);
        r.Gerar();
        ASSERT_EQ(r.TotalPaginas(), int(c.paginas.size()));
        for (int p = 0; p < r.TotalPaginas(); ++p) EXPECT_EQ(r.TextosDaPagina(p), c.paginas[size_t(p)]) << "page " << p + 1;
    }
}

// The walk over the records leaves the screen where it was: the record current before printing
// is current after it, and the controls on the dataset hear of the walk once, not per record.
TEST(Relatorio, PercorreOsRegistrosSemMoverATela) {
    struct Escuta : platform::db::DataSetObserver {
        int mudancas = 0, rolagens = 0;
        void dataSetChanged(platform::db::DataSet&) override { ++mudancas; }
        void scrolled(platform::db::DataSet&) override { ++rolagens; }
    } escuta;
    platform::db::MemTable dados;
    dados.AddFieldDef(QStringLiteral("GRUPO"), FieldType::String, 10);
    dados.AddFieldDef(QStringLiteral("ITEM"), FieldType::Integer);
    dados.Open();
    for (const auto& [grupo, item] : std::vector<std::pair<const char*, int>>{{"A", 1}, {"A", 2}, {"B", 3}, {"B", 4}}) {
        dados.Append();
        dados.FieldByName(QStringLiteral("GRUPO")).SetAsString(QString::fromUtf8(grupo));
        dados.FieldByName(QStringLiteral("ITEM")).SetAsInteger(item);
        dados.Post();
    }
    dados.Locate(QStringLiteral("ITEM"), 2);
    dados.addObserver(&escuta);
    Relatorio r;
    r.MargemMm = 0;
    r.TamanhoPapel = QPageSize(QSizeF(100, 100), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    r.DataSet = &dados;
    montaBandas(r, false);
    r.Gerar();
    dados.removeObserver(&escuta);
    EXPECT_EQ(r.TextosDaPagina(0).count(QStringLiteral("item 4")), 1);
    EXPECT_EQ(dados.RecNo(), 2);
    EXPECT_EQ(dados.FieldByName(QStringLiteral("ITEM")).AsInteger(), 2);
    EXPECT_EQ(escuta.rolagens, 0);
    EXPECT_LE(escuta.mudancas, 1);
}
