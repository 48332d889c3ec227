// The print dialogs: the guard around the report actions, the preview of a listing, the PDF
// and spreadsheet exports (read back from the written files) and the export dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixtures/PdfTexto.h"
#include "VelmoHelpersFixture.h"
#include "fixtures/Planilha.h"
#include "frame/C_Print_Form.h"
#include "frame/U_Listagem.h"
#include "frame/U_Preview.h"
#include "frame/U_RelatorioExportar.h"
#include "platform/db/DataSet.h"
#include "platform/os/Shell.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

using namespace velmo;
using platform::db::FieldType;
using namespace testplanilha;

namespace {

// A print dialog of either generation whose own handlers count their runs.
template <class Base>
class DialogoContador : public Base {
public:
    explicit DialogoContador(platform::ui::Form* owner = nullptr) : Base(owner) {
        this->setObjectName(QStringLiteral("F_DialogoContador"));
        campo = new platform::ui::Edit(this, QStringLiteral("campo"));
        campo->setGeometry(8, 40, 125, 22);
        this->B_Imprime->OnClick = [this](QObject* s) { imprime(s); };
        this->B_Visualiza->OnClick = [this](QObject*) { ++visualizacoes; };
    }
    void imprime(QObject* s) {
        ++impressoes;
        remetente = s;
        ativoDurante = this->ActiveControl();
        if (falha) throw rtl::Exception(QStringLiteral("falha do relatório"));
        // The user clicks again while the report runs.
        this->B_Imprime->Click();
        this->B_Visualiza->Click();
    }
    platform::ui::Edit* campo;
    int impressoes = 0, visualizacoes = 0;
    QObject* remetente = nullptr;
    QWidget* ativoDurante = reinterpret_cast<QWidget*>(1);
    bool falha = false;
};

template <class Base>
void confereGuarda() {
    auto* f = platform::ui::Form::Create<DialogoContador<Base>>(nullptr);
    f->Show();
    f->SetActiveControl(f->campo);
    f->B_Imprime->Click();
    EXPECT_EQ(f->impressoes, 1);
    EXPECT_EQ(f->visualizacoes, 0);
    EXPECT_EQ(f->remetente, f->B_Imprime);
    EXPECT_EQ(f->ativoDurante, nullptr);
    // An error in the report frees the guard as well.
    f->falha = true;
    EXPECT_THROW(f->B_Imprime->Click(), rtl::Exception);
    f->falha = false;
    f->B_Imprime->Click();
    EXPECT_EQ(f->impressoes, 3);
    f->B_Visualiza->Click();
    EXPECT_EQ(f->visualizacoes, 1);
    f->Free();
}

using testpdf::textoDoPdf;

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// Customers of a listing, with the grid that shows them.
struct Clientes {
    platform::db::MemTable tabela;
    std::unique_ptr<platform::ui::DataSource> fonte;
    std::unique_ptr<platform::ui::DBGrid> grade;
    explicit Clientes(int linhas) {
        tabela.AddFieldDef(QStringLiteral("CODIGO"), FieldType::Integer);
        tabela.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 60);
        tabela.AddFieldDef(QStringLiteral("DOCUMENTO"), FieldType::String, 20);
        tabela.AddFieldDef(QStringLiteral("CADASTRO"), FieldType::String, 20);
        tabela.Open();
        for (int i = 1; i <= linhas; ++i) {
            tabela.Append();
            tabela.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i);
            tabela.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cliente %1 de Ribeirão Preto").arg(i));
            tabela.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("0012%1").arg(i));
            tabela.FieldByName(QStringLiteral("CADASTRO")).SetAsString(QStringLiteral("05/03/2024"));
            tabela.Post();
        }
        fonte = std::make_unique<platform::ui::DataSource>(nullptr, QStringLiteral("DataSource1"), &tabela);
        grade = std::make_unique<platform::ui::DBGrid>(nullptr, QStringLiteral("DBGrid1"), fonte.get());
        for (const char* c : {"CODIGO", "NOME"}) {
            platform::ui::GridColumn col;
            col.FieldName = QString::fromLatin1(c);
            col.Caption = QString::fromLatin1(c).toLower();
            col.Width = 150;
            grade->AddColumn(col);
        }
    }
};

// A generation-5 print dialog on a grid: preview and print of the grid's listing.
class DialogoListagem : public TF_Print_Form5 {
public:
    DialogoListagem(platform::ui::Form* owner, platform::ui::DBGrid* g, QString pdf) : TF_Print_Form5(owner), grade(g), arquivo(std::move(pdf)) {
        setObjectName(QStringLiteral("F_DialogoListagem"));
        B_Visualiza->OnClick = [this](QObject* s) { monta(); Preview(s, listagem); };
        B_Imprime->OnClick = [this](QObject*) { monta(); exportar_pdf(listagem, arquivo); };
    }
    void monta() {
        listagem.Logotipo = [] { return QImage(); };
        listagem.DataImpressao = QDateTime(QDate(2024, 3, 5), QTime(9, 15, 0));
        if (!listagem.ColumnHeaderBand1->elementos.empty()) return;
        listagem.CriaRelatorio(*grade);
        listagem.QRLabel1->texto = QStringLiteral("Listagem Clientes");
    }
    platform::ui::DBGrid* grade;
    QString arquivo;
    TF_Listagem5 listagem;
};

}  // namespace

TEST(PrintForm, CliqueDuranteORelatorioEIgnoradoEAGuardaSeSoltaTambemNoErro) {
    {
        SCOPED_TRACE("geração 1");
        confereGuarda<TF_Print_Form>();
    }
    {
        SCOPED_TRACE("geração 5");
        confereGuarda<TF_Print_Form5>();
    }
}

TEST(PrintForm, VisualizaAListagemDaGradeEImprimeEmPdf) {
    QTemporaryDir dir;
    Clientes c(80);
    VelmoMensagens msgs;
    int paginas = 0;
    platform::print::Relatorio* noVisualizador = nullptr;
    msgs.script.ExpectModal(QStringLiteral("F_Preview"), [&](platform::ui::Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        p.NumEdit1Enter(p.NumEdit1);
        paginas = p.ppViewer1->TotalPaginas();
        noVisualizador = p.ppViewer1->relatorio();
        p.B_Sair->Click();
    });
    msgs.espera("MessageDlg", QStringLiteral("Relatório exportado com sucesso"));
    const QString pdf = dir.filePath(QStringLiteral("clientes.pdf"));
    auto* f = platform::ui::Form::Create<DialogoListagem>(nullptr, c.grade.get(), pdf);
    f->B_Visualiza->Click();
    EXPECT_EQ(noVisualizador, &f->listagem);
    EXPECT_GE(paginas, 2);
    EXPECT_FALSE(F_Preview.Assigned());
    f->B_Imprime->Click();
    // The report prints to its own device again afterwards.
    EXPECT_EQ(f->listagem.Dispositivo, QStringLiteral("Printer"));
    EXPECT_TRUE(f->listagem.MostrarDialogoImpressao);
    EXPECT_TRUE(f->listagem.NomeArquivo.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Clientes"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 80 de Ribeirão Preto")));
    EXPECT_EQ(texto.count(QLatin1Char('\f')), paginas);
    ASSERT_EQ(msgs.vistas().size(), 2u);
    EXPECT_EQ(msgs.vistas()[1].icon, QStringLiteral("information"));
    EXPECT_EQ(msgs.vistas()[1].buttons, QStringList{QStringLiteral("OK")});

    // An existing file: declined, it stays as it was; accepted, it is replaced.
    grava(pdf, "antigo");
    msgs.espera("MessageDlg", QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"), QStringLiteral("No"));
    f->B_Imprime->Click();
    EXPECT_EQ(conteudo(pdf), QByteArray("antigo"));
    EXPECT_EQ(msgs.vistas().back().icon, QStringLiteral("warning"));
    msgs.espera("MessageDlg", QStringLiteral("já existe"), QStringLiteral("Yes")).espera("MessageDlg", QStringLiteral("exportado com sucesso"));
    f->B_Imprime->Click();
    EXPECT_TRUE(conteudo(pdf).startsWith("%PDF"));
    f->Free();
}

// A print dialog's printer choice is kept: the report prints on the printer the user chose, only
// the pages chosen; a cancelled choice prints nothing. (The script leaves the printer as the
// test sets it, as the user's choice would.)
TEST(PrintForm, ImprimeNaImpressoraEscolhidaSoAsPaginasEscolhidas) {
    QTemporaryDir dir;
    Clientes c(80);
    TF_Listagem5 listagem;
    listagem.Logotipo = [] { return QImage(); };
    listagem.CriaRelatorio(*c.grade);
    listagem.Gerar();
    ASSERT_GE(listagem.TotalPaginas(), 2);
    const QString segunda = listagem.TextosDaPagina(1).at(2);  // the first row of page 2

    auto* f = platform::ui::Form::Create<TF_Print_Form5>(nullptr);
    QPrinter& escolhida = f->PrintDialog1.Printer();
    const QString pdf = dir.filePath(QStringLiteral("escolhida.pdf"));
    escolhida.setOutputFormat(QPrinter::PdfFormat);
    escolhida.setOutputFileName(pdf);
    escolhida.setPrintRange(QPrinter::PageRange);
    escolhida.setFromTo(2, 2);
    // As a screen prints: only when the dialog was confirmed.
    auto imprimeSeConfirmado = [&] {
        if (!f->PrintDialog1.Execute()) return false;
        listagem.Imprimir(f->PrintDialog1.Printer());
        return true;
    };
    platform::ui::DialogScript script;
    script.Expect(QStringLiteral("PrintDialog"), {}, false).Expect(QStringLiteral("PrintDialog"), {}, true);
    {
        platform::ui::ScopedDialogScript em(script);
        EXPECT_FALSE(imprimeSeConfirmado());
        EXPECT_FALSE(QFile::exists(pdf));
        ASSERT_TRUE(imprimeSeConfirmado());
    }
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(&f->PrintDialog1.Printer(), &escolhida);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = textoDoPdf(pdf);
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 1);
    EXPECT_TRUE(texto.contains(segunda.section(QLatin1Char(' '), 1, -1))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Cliente 1 de Ribeirão Preto")));

    // Pages the report doesn't have: said plainly, nothing printed.
    escolhida.setFromTo(9, 9);
    EXPECT_THROW(listagem.Imprimir(escolhida), platform::print::ErroImpressao);
    f->Free();
}

TEST(PrintForm, APrevisaoSaiTambemQuandoORelatorioFalha) {
    platform::db::MemTable t;
    t.AddFieldDef(QStringLiteral("CODIGO"), FieldType::Integer);
    t.Open();
    TF_Listagem5 l;
    l.Logotipo = [] { return QImage(); };
    l.DataSet = &t;
    platform::print::ElementoRelatorio campo;
    campo.tipo = platform::print::ElementoRelatorio::Campo;
    campo.campo = QStringLiteral("NAO_EXISTE");
    l.DetailBand1->adiciona(campo);
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
    t.Post();
    VelmoMensagens msgs;
    msgs.script.ExpectModal(QStringLiteral("F_Preview"), [](platform::ui::Form& f) { f.Close(); });
    auto* dialogo = platform::ui::Form::Create<TF_Print_Form5>(nullptr);
    EXPECT_THROW(dialogo->Preview(dialogo, l), std::exception);
    EXPECT_FALSE(F_Preview.Assigned());
    dialogo->Free();
    msgs.script.steps.clear();
}

// Cells by field type on the sheet "Relatório": every field (hidden ones too), the display
// names in row 1, nulls left empty; an empty query gives the header row alone.
class PrintFormPlanilha : public VelmoHelpersDb {
protected:
    void abre(platform::db::Query& q, bool comLinhas) {
        q.SetSql(QStringLiteral(
            "SELECT CAST(7 AS integer) CODIGO, 'Açougue Central' NOME, CAST(1234.5 AS numeric(12,2)) VALOR, "
            "CAST(2.25 AS double precision) PESO, DATE '2024-03-05' EMISSAO, TIMESTAMP '2024-03-05 18:00:00' SAIDA, "
            "CAST(NULL AS numeric) DESCONTO, '00123' DOCUMENTO WHERE %1").arg(comLinhas ? "true" : "false"));
        q.Open();
        q.FieldByName(QStringLiteral("NOME")).DisplayLabel = QStringLiteral("Razão Social");
        q.FieldByName(QStringLiteral("DOCUMENTO")).Visible = false;
    }
    QTemporaryDir dir;
};

TEST_F(PrintFormPlanilha, Exportar2EscrevePorTipoDoCampoEOfereceAbrir) {
    platform::db::Query q;
    abre(q, true);
    QStringList abertos;
    bool inicia = true;
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [&](const QString& p, const QStringList& a) {
        abertos << p + u' ' + a.join(u' ');
        return inicia;
    };
    VelmoMensagens msgs;
    auto& f = *platform::ui::Form::Create<TF_Print_Form5>(nullptr);
    const QString arquivo = dir.filePath(QStringLiteral("vendas.xlsx"));
    msgs.espera("MessageBox", QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"), QStringLiteral("No"));
    f.exportar_excel2(q, arquivo);
    EXPECT_EQ(msgs.vistas().back().caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(msgs.vistas().back().icon, QStringLiteral("question"));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(celulasComoTexto(celulasDaPlanilha(arquivo)),
              QStringLiteral("A1=s:CODIGO A2=n:7 B1=s:Razão Social B2=s:Açougue Central C1=s:VALOR C2=n:1234.5 "
                             "D1=s:PESO D2=n:2.25 E1=s:EMISSAO E2=d:45356 F1=s:SAIDA F2=d:45356.75 G1=s:DESCONTO "
                             "H1=s:DOCUMENTO H2=s:00123"));
    EXPECT_TRUE(daPlanilha(arquivo, QStringLiteral("xl/workbook.xml")).contains("name=\"Relatório\""));

    // Empty: the header row alone. The old .xls name is written as .xlsx, and that file is opened.
    platform::db::Query vazia;
    abre(vazia, false);
    msgs.espera("MessageBox", QStringLiteral("Exportação concluída!"), QStringLiteral("Yes"));
    f.exportar_excel2(vazia, dir.filePath(QStringLiteral("vazia.xls")));
    const QString xlsx = dir.filePath(QStringLiteral("vazia.xlsx"));
    EXPECT_EQ(abertos, QStringList{QStringLiteral("xdg-open ") + xlsx});
    const auto celulas = celulasDaPlanilha(xlsx);
    EXPECT_EQ(celulas.size(), 8);
    EXPECT_EQ(celulas.value(QStringLiteral("H1")).valor, QStringLiteral("DOCUMENTO"));

    // No program for it: the warning.
    inicia = false;
    msgs.espera("MessageBox", QStringLiteral("Exportação concluída!"), QStringLiteral("Yes"))
        .espera("MessageBox", QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes softwares estão instalado!"));
    f.exportar_excel2(vazia, xlsx);
    EXPECT_EQ(msgs.vistas().back().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(msgs.vistas().back().icon, QStringLiteral("warning"));

    // A file that cannot be written: the error message, nothing reported as done.
    msgs.espera("MessageDlg", QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
    f.exportar_excel2(q, dir.filePath(QStringLiteral("nao/existe/vendas.xlsx")));
    EXPECT_EQ(msgs.vistas().back().icon, QStringLiteral("information"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nao/existe/vendas.xlsx"))));
    platform::os::launcher() = salvo;
    f.Free();
}

// Cells typed by how their text reads (so a document "00123" becomes the number 123), columns
// widened to the texts, the header row with the first record: an empty dataset writes none.
TEST(PrintForm, ExportarPorTextoDosValoresLarguraEColunas) {
    QTemporaryDir dir;
    Clientes c(2);
    c.tabela.Append();
    c.tabela.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(3);
    c.tabela.Post();  // name, document and date null
    VelmoMensagens msgs;
    auto& f = *platform::ui::Form::Create<TF_Print_Form5>(nullptr);
    struct Caso {
        const char* nome;
        int colunas;
        QString esperado;
    };
    const Caso casos[] = {
        {"todas", 0,
         "A1=s:CODIGO A2=n:1 A3=n:2 A4=n:3 B1=s:NOME B2=s:Cliente 1 de Ribeirão Preto B3=s:Cliente 2 de Ribeirão Preto "
         "C1=s:DOCUMENTO C2=n:121 C3=n:122 D1=s:CADASTRO D2=d:45356 D3=d:45356"},
        {"duas", 2, "A1=s:CODIGO A2=n:1 A3=n:2 A4=n:3 B1=s:NOME B2=s:Cliente 1 de Ribeirão Preto B3=s:Cliente 2 de Ribeirão Preto"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString arquivo = dir.filePath(QString::fromLatin1(k.nome) + QStringLiteral(".xlsx"));
        msgs.espera("MessageDlg", QStringLiteral("Relatório exportado com sucesso"));
        f.exportar_excel(c.tabela, arquivo, k.colunas);
        EXPECT_EQ(celulasComoTexto(celulasDaPlanilha(arquivo)), k.esperado);
        // The name column: its longest text plus 5.
        const QByteArray folha = daPlanilha(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
        const auto m = QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\" width=\"([0-9.]+)\"")).match(QString::fromUtf8(folha));
        ASSERT_TRUE(m.hasMatch()) << folha.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), 27 + 5, 1.0);
    }

    platform::db::MemTable vazia;
    vazia.CopyStructure(c.tabela);
    vazia.Open();
    const QString arquivo = dir.filePath(QStringLiteral("vazia.xlsx"));
    msgs.espera("MessageDlg", QStringLiteral("Relatório exportado com sucesso"));
    f.exportar_excel(vazia, arquivo, 0);
    EXPECT_TRUE(celulasDaPlanilha(arquivo).isEmpty());
    EXPECT_FALSE(daPlanilha(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<row"));

    // Declining the overwrite leaves the file as it was; a column count beyond the fields is refused.
    grava(arquivo, "antigo");
    msgs.espera("MessageDlg", QStringLiteral("O Arquivo informado já existe."), QStringLiteral("No"));
    f.exportar_excel(c.tabela, arquivo, 0);
    EXPECT_EQ(conteudo(arquivo), QByteArray("antigo"));
    try {
        f.exportar_excel(c.tabela, dir.filePath(QStringLiteral("cinco.xlsx")), 5);
        ADD_FAILURE() << "five columns of four fields were exported";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Número de colunas inválido para exportar: 5 (a consulta tem 4 campos)."));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cinco.xlsx"))));
    f.Free();
}

// The export dialog: the path is required; "PDF" adds ".pdf" to whatever was typed, "Excel"
// writes the typed path; the dialog and its print base are released afterwards.
TEST(PrintForm, DialogoExportarPedeCaminhoEGravaNoFormato) {
    QTemporaryDir dir;
    Clientes c(3);
    TF_Listagem5 l;
    l.Logotipo = [] { return QImage(); };
    l.CriaRelatorio(*c.grade);
    l.QRLabel1->texto = QStringLiteral("Listagem Clientes");
    const QString digitado = dir.filePath(QStringLiteral("clientes.xlsx"));
    VelmoMensagens msgs;
    msgs.script.ExpectModal(QStringLiteral("F_RelatorioExportar"), [&](platform::ui::Form& form) {
        auto& d = static_cast<TF_RelatorioExportar&>(form);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportar"));
        EXPECT_EQ(d.B_Localiza->text(), QStringLiteral("&Salvar"));
        EXPECT_EQ(d.B_Localiza->toolTip(), QStringLiteral("Salvar"));
        EXPECT_FALSE(d.b_detalhe->isVisibleTo(&d));
        EXPECT_FALSE(d.b_imprime->isVisibleTo(&d));
        EXPECT_EQ(d.cxComboFormaExportar->Text(), QStringLiteral("Excel"));
        EXPECT_EQ(d.cxComboFormaExportar->Items(), (QStringList{QStringLiteral("Excel"), QStringLiteral("PDF")}));
        EXPECT_TRUE(F_Print_Form5.Assigned());
        EXPECT_EQ(d.NumeroTotalColunas, 2);
        d.B_Localiza->Click();
        EXPECT_EQ(d.ActiveControl(), d.caminho);
        d.b_arquivo->Click();
        EXPECT_EQ(d.SaveDialog1.defaultExt, QStringLiteral("xlsx"));
        EXPECT_EQ(d.caminho->Text(), digitado);
        d.B_Localiza->Click();
        d.cxComboFormaExportar->Choose(1);
        d.B_Localiza->Click();
        d.B_Sair->Click();
    });
    msgs.espera("MessageDlg", QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"))
        .espera("SaveDialog", QString(), digitado)
        .espera("MessageBox", QStringLiteral("Exportação concluída!"), QStringLiteral("No"))
        .espera("MessageDlg", QStringLiteral("Relatório exportado com sucesso"));
    auto* base = platform::ui::Form::Create<TF_Print_Form5>(nullptr);
    base->exportar_relatorio(&c.tabela, &l, 2);
    base->Free();
    EXPECT_FALSE(F_RelatorioExportar.Assigned());
    EXPECT_FALSE(F_Print_Form5.Assigned());
    EXPECT_EQ(celulasDaPlanilha(digitado).value(QStringLiteral("B4")).valor, QStringLiteral("Cliente 3 de Ribeirão Preto"));
    const QString pdf = digitado + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(textoDoPdf(pdf).contains(QStringLiteral("Cliente 3 de Ribeirão Preto")));
}
