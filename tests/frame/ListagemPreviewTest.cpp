#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "frame/U_Listagem.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_Preview.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

using namespace velmo;
using platform::db::FieldType;
using platform::print::ElementoRelatorio;

namespace {

struct DadosListagem {
    platform::db::MemTable tabela;
    std::unique_ptr<platform::ui::DataSource> fonte;
    std::unique_ptr<platform::ui::DBGrid> grade;

    explicit DadosListagem(int linhas) {
        tabela.AddFieldDef(QStringLiteral("CODIGO"), FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 60);
        tabela.AddFieldDef(QStringLiteral("VALOR"), FieldType::Float);
        tabela.Open();
        for (int i = 1; i <= linhas; ++i) {
            tabela.Append();
            tabela.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i);
            tabela.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cliente %1").arg(i));
            tabela.FieldByName(QStringLiteral("VALOR")).SetAsFloat(i * 10.5);
            tabela.Post();
        }
        fonte = std::make_unique<platform::ui::DataSource>(nullptr, QStringLiteral("DataSource1"), &tabela);
        grade = std::make_unique<platform::ui::DBGrid>(nullptr, QStringLiteral("DBGrid1"), fonte.get());
    }
    void coluna(const QString& campo, int largura) {
        platform::ui::GridColumn c;
        c.FieldName = campo;
        c.Caption = campo.toLower();
        c.Width = largura;
        grade->AddColumn(c);
    }
};

QStringList titulos(const TF_Listagem& l) {
    QStringList t;
    for (const auto& e : l.ColumnHeaderBand1->elementos) t << e->texto;
    return t;
}

}  // namespace

// Columns are placed 10 units apart from 1; the first that does not fit in portrait turns the
// page to landscape (once, the footer following the right edge); one that does not fit in
// landscape either is left out, and so is every later one that does not fit.
TEST(Listagem, RetratoDepoisPaisagemDepoisColunasQueNaoCabemFicamDeFora) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int>> colunas;
        QPageLayout::Orientation orientacao;
        QStringList ficam;
    };
    const Caso casos[] = {
        {"cabe em retrato", {{"CODIGO", 100}, {"NOME", 300}, {"VALOR", 200}}, QPageLayout::Portrait, {"codigo", "nome", "valor"}},
        {"vira paisagem", {{"CODIGO", 100}, {"NOME", 400}, {"VALOR", 300}}, QPageLayout::Landscape, {"codigo", "nome", "valor"}},
        {"fica de fora", {{"CODIGO", 400}, {"NOME", 500}, {"VALOR", 300}, {"CODIGO", 100}}, QPageLayout::Landscape,
         {"codigo", "nome", "codigo"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosListagem d(3);
        for (const auto& [campo, largura] : c.colunas) d.coluna(QString::fromLatin1(campo), largura);
        TF_Listagem5 l;
        l.Logotipo = [] { return QImage(); };
        const double emissao = l.QRLabel5->left;
        l.CriaRelatorio(*d.grade);
        EXPECT_EQ(l.Orientacao, c.orientacao);
        EXPECT_EQ(titulos(l), c.ficam);
        EXPECT_EQ(l.QRLabel5->left, emissao + (c.orientacao == QPageLayout::Landscape ? 328 : 0));
        EXPECT_EQ(l.ColumnHeaderBand1->elementos.front()->left, 1);
        for (size_t i = 1; i < l.ColumnHeaderBand1->elementos.size(); ++i)
            EXPECT_EQ(l.ColumnHeaderBand1->elementos[i]->left, l.ColumnHeaderBand1->elementos[i - 1]->right() + 10);
        for (const auto& e : l.DetailBand1->elementos) EXPECT_LE(e->right(), l.LarguraBanda());
    }
}

TEST(Listagem, AlinhamentoPorTipoDoCampo) {
    DadosListagem d(1);
    d.coluna(QStringLiteral("CODIGO"), 80);
    d.coluna(QStringLiteral("NOME"), 80);
    TF_Listagem5 dataGrid;
    dataGrid.CriaRelatorio(*d.grade);
    EXPECT_EQ(dataGrid.DetailBand1->elementos[0]->alinhamento, Qt::AlignRight);
    EXPECT_EQ(dataGrid.DetailBand1->elementos[1]->alinhamento, Qt::AlignLeft);
    TF_Listagem5 tableView;
    tableView.CriaRelatorio(static_cast<platform::ui::Grid&>(*d.grade));
    EXPECT_EQ(tableView.DetailBand1->elementos[1]->alinhamento, Qt::AlignRight);  // texts too
}

// The preview pages, zooms and prints (to a PDF file here) and leaves the report as it was.
TEST(Preview, PaginaZoomEImprimeEmPdf) {
    QTemporaryDir dir;
    DadosListagem d(120);  // more rows than one page holds
    d.coluna(QStringLiteral("CODIGO"), 100);
    d.coluna(QStringLiteral("NOME"), 300);
    d.coluna(QStringLiteral("VALOR"), 150);
    TF_Listagem5 l;
    l.Logotipo = [] { return QImage(); };
    l.CriaRelatorio(*d.grade);
    l.QRLabel1->texto = QStringLiteral("Listagem Clientes");
    l.DataImpressao = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0));
    l.Dispositivo = QStringLiteral("PDFFile");
    l.NomeArquivo = dir.filePath(QStringLiteral("listagem.pdf"));

    int paginas = 0, depoisDeIr = 0, depoisDoFim = 0, zoom = 0;
    QString status;
    platform::ui::DialogScript script;
    script.ExpectModal(QStringLiteral("F_Preview"), [&](platform::ui::Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        EXPECT_EQ(p.AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        p.NumEdit1Enter(p.NumEdit1);
        EXPECT_TRUE(p.Executed);
        paginas = p.ppViewer1->TotalPaginas();
        p.NumEdit1->SetValue(2);
        int enter = Qt::Key_Return;
        p.NumEdit1KeyDown(p.NumEdit1, enter, Qt::NoModifier);
        depoisDeIr = p.ppViewer1->PaginaAtual();
        p.NumEdit1->SetValue(999);  // beyond the last page: the viewer stays on a valid one
        p.NumEdit1Exit(p.NumEdit1);
        depoisDoFim = p.ppViewer1->PaginaAtual();
        p.AdrockComboBox1->Choose(5);  // "50%"
        zoom = p.ppViewer1->ZoomEfetivo();
        p.B_Imprime->Click();
        status = p.L_Status->text();
        p.B_Sair->Click();
    });
    platform::ui::ScopedDialogScript em(script);
    F_Preview = Form::Create<TF_Preview>(nullptr);
    F_Preview->Execute(l);
    F_Preview->Free();
    EXPECT_TRUE(script.failures.empty());
    EXPECT_GE(paginas, 2);
    EXPECT_EQ(depoisDeIr, 2);
    EXPECT_EQ(depoisDoFim, paginas);
    EXPECT_EQ(zoom, 50);
    EXPECT_EQ(status, QStringLiteral("Impressão concluída"));
    EXPECT_EQ(l.TotalPaginas(), paginas);
    EXPECT_EQ(l.TextosDaPagina(0).at(0), QStringLiteral("Listagem Clientes"));
    EXPECT_EQ(l.TextosDaPagina(0).at(1), QStringLiteral("codigo nome valor"));
    EXPECT_EQ(l.TextosDaPagina(0).at(2), QStringLiteral("1 Cliente 1 10,5"));
    EXPECT_EQ(l.TextosDaPagina(paginas - 1).last(),
              QStringLiteral("VELMO - Sistemas Corporativos Emissão: 05/03/2024 14:30:00 Página: %1").arg(paginas));
    ASSERT_TRUE(QFile::exists(l.NomeArquivo));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pr;
        pr.start(QStringLiteral("pdftotext"), {l.NomeArquivo, QStringLiteral("-")});
        ASSERT_TRUE(pr.waitForFinished(30000));
        const QString texto = QString::fromUtf8(pr.readAllStandardOutput());
        EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Clientes")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 120")));
        EXPECT_EQ(texto.count(QLatin1Char('\f')), paginas);
    }
}

// A banded view's listing: the captions of the shown bands in a line above the titles of their
// shown columns, read back from the PDF; a hidden band and a hidden column stay out.
TEST(Listagem, BandedViewPrintsTheBandCaptionsAboveTheColumnTitles) {
    QTemporaryDir dir;
    DadosListagem d(2);
    platform::ui::Grid visao(nullptr, QStringLiteral("cxGridBandTV1"), d.fonte.get());
    visao.AddBand({.Caption = QStringLiteral("Cadastro")});
    visao.AddBand({.Caption = QStringLiteral("Valores")});
    visao.AddBand({.Caption = QStringLiteral("Escondida"), .Visible = false});
    const struct {
        const char* campo;
        int banda;
        bool visivel;
    } colunas[] = {{"CODIGO", 0, true}, {"NOME", 0, true}, {"CODIGO", 0, false}, {"VALOR", 1, true}, {"NOME", 2, true}};
    for (const auto& k : colunas)
        visao.AddColumn({.Caption = QString::fromLatin1(k.campo).toLower(), .FieldName = k.campo, .Width = 120, .Visible = k.visivel,
                         .Band = k.banda});
    TF_Listagem5 l;
    l.Logotipo = [] { return QImage(); };
    l.CriaRelatorioEmBandas(visao);
    l.QRLabel1->texto = QStringLiteral("Listagem Clientes");
    const QString pdf = dir.filePath(QStringLiteral("bandas.pdf"));
    l.SalvarPdf(pdf);
    QStringList linhas;
    for (const QString& linha : testpdf::textoDoPdf(pdf).split(u'\n'))
        if (const QString s = linha.simplified(); !s.isEmpty()) linhas << s;
    ASSERT_GE(linhas.size(), 5) << linhas.join('|').toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("Listagem Clientes"));
    EXPECT_EQ(linhas[1], QStringLiteral("Cadastro Valores"));
    EXPECT_EQ(linhas[2], QStringLiteral("codigo nome valor"));
    EXPECT_EQ(linhas[3], QStringLiteral("1 Cliente 1 10,5"));
    EXPECT_FALSE(linhas.join('|').contains(QStringLiteral("Escondida")));
    // Each caption stands over its own columns.
    const auto& cab = l.ColumnHeaderBand1->elementos;
    auto elemento = [&](const QString& texto) {
        for (const auto& e : cab)
            if (e->texto == texto) return e.get();
        return static_cast<ElementoRelatorio*>(nullptr);
    };
    ASSERT_TRUE(elemento("Cadastro") && elemento("codigo") && elemento("nome") && elemento("Valores") && elemento("valor"));
    EXPECT_EQ(elemento("Cadastro")->left, elemento("codigo")->left);
    EXPECT_EQ(elemento("Cadastro")->right(), elemento("nome")->right());
    EXPECT_EQ(elemento("Valores")->left, elemento("valor")->left);
    EXPECT_LT(elemento("Cadastro")->top, elemento("codigo")->top);
}
