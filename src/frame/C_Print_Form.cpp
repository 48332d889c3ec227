/*
 * Builds the parameter dialogs from which a report is previewed or printed, and the generation 5
 * exports to spreadsheet and PDF. The constructor lays out the toolbar by generation and ties the
 * form events to virtual methods. The click handlers a descendant has bound are then taken over at
 * creation, so that from there on each click passes through one guard and one shared busy flag.
 * The exports stand apart from that path: they work on the dataset or report handed to them and
 * tell the user the outcome in message boxes.
 */
#include "frame/C_Print_Form.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <vector>

#include "frame/U_Marcadores.h"
#include "frame/U_Preview.h"
#include "frame/U_RelatorioExportar.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/os/Shell.h"
#include "platform/os/Xlsx.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Print_Form5> F_Print_Form5;

namespace {

const QString kExportadoComSucesso = QStringLiteral("Relatório exportado com sucesso");

// Climbs from the control through its parents, so focus inside a grid's inner editor still counts
// as being in the grid. A null control gives null.
Grid* gradeDoControle(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<Grid*>(w)) return g;
    return nullptr;
}

// False when the file exists and the user does not want it replaced.
bool podeGravarArquivo(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return true;
    // Only an explicit Yes allows the overwrite; whatever else the dialog returns counts as a
    // refusal, and the callers then leave without writing.
    return MessageDlg(QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"),
                      MsgDlgType::mtWarning, mbYes | mbNo) == mrYes;
}

}  // namespace

// The generation decides the layout: below 5 the form gets its exit button and popup menu here,
// while from 5 on the exit button is left to the TF_Print_Form5 constructor and PopupMenu1 stays
// null.
TF_Print_Form::TF_Print_Form(Form* owner, int generation) : Form(owner), generation_(generation) {
    setWindowTitle(QStringLiteral("Relatorio"));
    // Single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // FormKeyPress depends on this: the form has to see Enter before the focused control does.
    KeyPreview = true;
    resize(420, 240);
    ToolBar1 = new ToolBar(this, QStringLiteral("ToolBar1"));
    ToolBar1->resize(width(), 30);
    Panel::SetAlign(ToolBar1, Align::Top);
    if (generation >= 5) {
        B_Visualiza = ToolBar1->AddButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                          QStringLiteral("Exibir o relatório em vídeo"));
        B_Imprime = ToolBar1->AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    } else {
        B_Visualiza = ToolBar1->AddButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                          QStringLiteral("Exibe o relatório no vídeo"));
        B_Imprime = ToolBar1->AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"));
        auto* sep = new Panel(ToolBar1, QStringLiteral("ToolButton7"));
        sep->resize(8, 26);
        ToolBar1->AddControl(sep);
        B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));
        // The menu's items have no handlers of their own in the base.
        PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
        Visualiza1 = PopupMenu1->AddItem(QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_L));
        Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
        PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
        Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
        B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    }
    // The lambdas call virtual methods when the event fires, long after construction, so a
    // descendant's override is the one that runs.
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_Print_Form::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Panel::Realign(this);
}

// Generation 5 has no popup menu, hence the test; a right click there does nothing.
void TF_Print_Form::contextMenuEvent(QContextMenuEvent* e) {
    if (PopupMenu1) PopupMenu1->popup(e->globalPos());
}

// Swaps the buttons' handlers for guarded ones. The descendant must have bound its handlers before
// this runs, and an override has to call it or the guard is lost. It must run once only: a second
// call would save the guard itself as the handler, and the nested call would find the flag up and
// return without starting the report.
void TF_Print_Form::FormCreate(QObject*) {
    // The descendant's own handlers run behind the guard.
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](QObject* s) { acaoProtegida(s, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](QObject* s) { acaoProtegida(s, EventoImprimeFilho); };
    BotaoClicado = false;
    // Queued events run inside this call, so it comes after the guard is in place and the flag is
    // down.
    if (generation_ < 5) Application::ProcessMessages();
}

void TF_Print_Form::acaoProtegida(QObject* sender, const Notify& handler) {
    // A pending edit reaches its field before the report reads it.
    SetActiveControl(nullptr);
    if (BotaoClicado) return;  // the report is still running: the click is ignored
    // Both buttons share the flag, so a print click is also ignored while a preview runs. Nothing
    // else in the class lowers it after a click; that happens when this scope ends, also when the
    // handler throws.
    rtl::FlagUp clicado{BotaoClicado};
    if (handler) handler(sender);
}

// Below generation 5 the "print" right governs both buttons, so a user without it cannot preview
// either. The right is looked up by the form's object name, which makes renaming the form a change
// of rights.
void TF_Print_Form::FormShow(QObject*) {
    if (generation_ >= 5) return;
    const bool pode = VerificaAcessoTela(objectName(), QStringLiteral("print"));
    B_Imprime->setEnabled(pode);
    B_Visualiza->setEnabled(pode);
}

// Makes Enter move to the next control. The grid test comes first because a grid handles Enter by
// columns, and in generation 5 a memo keeps the key for its line breaks. With no active control
// both tests fail and the focus simply moves on.
void TF_Print_Form::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* ativo = ActiveControl();
    if (Grid* g = gradeDoControle(ativo)) {
        // The grid keeps Enter: its selected column moves to the right.
        g->SelectNextColumn();
        return;
    }
    if (generation_ >= 5 && dynamic_cast<Memo*>(ativo)) return;
    key = QChar(0);
    SelectNext(true);
}

void TF_Print_Form::B_SairClick(QObject*) { Close(); }

void TF_Print_Form::B_ConfiguraClick(QObject*) { DialogService::Instance().PrinterSetup(); }

// Empty, and not bound to the button by the base: overriding it has no effect unless the
// descendant also assigns it to OnClick in its constructor. The same holds for B_ImprimeClick.
void TF_Print_Form::B_VisualizaClick(QObject*) {}

void TF_Print_Form::B_ImprimeClick(QObject*) {}

// The export and send buttons start hidden and without a handler; a descendant that wants them has
// to show and bind them.
TF_Print_Form5::TF_Print_Form5(Form* owner) : TF_Print_Form(owner, 5) {
    B_Exportar = ToolBar1->AddButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Exportar->setVisible(false);
    B_Envia = ToolBar1->AddButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Envia->setVisible(false);
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    auto* sep = new Panel(ToolBar1, QStringLiteral("ToolButton1"));
    sep->resize(8, 26);
    ToolBar1->AddControl(sep);
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Relatorio"), QStringLiteral("Reporte"), QStringLiteral("Report")});
    AddTranslation(QStringLiteral("B_Visualiza"), QStringLiteral("Caption"),
                   {QStringLiteral("&Visualiza"), QStringLiteral("&Ver"), QStringLiteral("&View")});
    AddTranslation(QStringLiteral("B_Imprime"), QStringLiteral("Caption"),
                   {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")});
    AddTranslation(QStringLiteral("B_Envia"), QStringLiteral("Caption"), {QStringLiteral("&Envia"), QStringLiteral("&Envia"), QStringLiteral("&Send")});
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
}

void TF_Print_Form5::FormShow(QObject*) {}

void TF_Print_Form5::ToolButton6Click(QObject*) { Close(); }

void TF_Print_Form5::Preview(QObject*, platform::print::Relatorio& Report) { VisualizaRelatorio(Report); }

void TF_Print_Form5::exportar_excel(platform::db::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (NumeroTotalColunas == 0) NumeroTotalColunas = Q_Registro.FieldCount();
    // Checked before the file is touched. With 12 fields, 0 has already become 12, while 13 or -1
    // throws.
    if (NumeroTotalColunas < 0 || NumeroTotalColunas > Q_Registro.FieldCount())
        throw rtl::Exception(QStringLiteral("Número de colunas inválido para exportar: %1 (a consulta tem %2 campos).")
                                 .arg(NumeroTotalColunas)
                                 .arg(Q_Registro.FieldCount()));
    // The question about overwriting must concern the name really written, which may differ from
    // the one passed in.
    const QString destino = NomeArquivoXlsx(caminho);
    if (!podeGravarArquivo(destino)) return;
    {
        // The inner block ends the hourglass and the writer before the success message appears.
        CursorAmpulheta ampulheta;
        platform::os::XlsxWriter planilha(destino);
        // The sheet's standard column width.
        std::vector<double> larguras(size_t(NumeroTotalColunas), 8.43);
        // Columns only ever grow. A title of 6 characters asks for 9 and replaces 8.43; a value of
        // 10 then asks for 15, and a later one of 3 asks for 8 and changes nothing.
        auto alarga = [&](int i, double largura) {
            if (larguras[size_t(i)] < largura) {
                larguras[size_t(i)] = largura;
                planilha.columnWidth(i, largura);
            }
        };
        // j is the sheet row of the current record. Row 0 belongs to the titles, so records start
        // at 1, and j == 1 also marks the pass that writes the titles. The walk uses the dataset's
        // own cursor and leaves it at the end.
        int j = 1;
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++j) {
            for (int i = 0; i < NumeroTotalColunas; ++i) {
                const platform::db::Field& campo = Q_Registro.Fields(i);
                if (j == 1) {
                    alarga(i, campo.DisplayLabel.size() + 3);
                    planilha.text(0, i, campo.DisplayLabel);
                }
                // Comes after the title step, so a null in the first record leaves its cell empty
                // without losing the column's title.
                if (campo.IsNull()) continue;
                const QString texto = campo.AsString();
                alarga(i, texto.size() + 5);
                double numero = 0;
                QDateTime data;
                // The number is tried first, then the date, and text takes what is left. The
                // field's own type plays no part: a text field holding "12" becomes the number 12.
                if (rtl::TryStrToFloat(texto, numero))
                    planilha.number(j, i, numero);
                else if (rtl::TryStrToDateTime(texto, data))
                    planilha.dateTime(j, i, data);
                else
                    planilha.text(j, i, texto);
            }
        }
        planilha.close();
    }
    MessageDlg(kExportadoComSucesso, MsgDlgType::mtInformation, mbOK);
}

void TF_Print_Form5::exportar_excel2(platform::db::DataSet& Q_Registro, const QString& caminho) {
    QString gravado;
    try {
        // Keep the returned path: it is the one opened below, not the one asked for.
        gravado = ExportaDataSetExcel(Q_Registro, caminho, QStringLiteral("Relatório"), true);
    } catch (const rtl::EAbort&) {
        // An abort must pass through silently, so this handler has to stay ahead of the general
        // one, which turns errors into a message and returns.
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (MessageBox(QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"), QStringLiteral(".:: Processo Concluído ::."),
                   MB_YESNO | MB_ICONQUESTION) == IDYES)
        abrePlanilha(gravado);
}

// A file that is not there and a program that does not start end in the same warning; the launcher
// is not called for a missing file.
void TF_Print_Form5::abrePlanilha(const QString& arquivo) {
    // The desktop's program for spreadsheets; the launcher says whether it started.
    if (QFileInfo(arquivo).isFile() &&
        platform::os::launcher()(QStringLiteral("xdg-open"), {QFileInfo(arquivo).absoluteFilePath()}))
        return;
    MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes softwares estão instalado!"),
               QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
}

void TF_Print_Form5::exportar_pdf(platform::print::Relatorio& ppRelatorio, const QString& caminho) {
    if (!podeGravarArquivo(caminho)) return;
    // The report goes back to its own device afterwards, so a later print is not sent to the file.
    rtl::Restore dispositivo{ppRelatorio.Dispositivo};
    rtl::Restore arquivo{ppRelatorio.NomeArquivo};
    rtl::Restore dialogo{ppRelatorio.MostrarDialogoImpressao};
    // The guards above save the present values, so they must be declared before these assignments.
    // They also restore them when Print throws, in which case no success message is shown.
    ppRelatorio.Dispositivo = QStringLiteral("PDFFile");
    ppRelatorio.NomeArquivo = caminho;
    ppRelatorio.MostrarDialogoImpressao = false;
    ppRelatorio.Print();
    MessageDlg(kExportadoComSucesso, MsgDlgType::mtInformation, mbOK);
}

void TF_Print_Form5::exportar_relatorio(platform::db::DataSet* Q_Registro, platform::print::Relatorio* ppRelatorio,
                                        int NumeroTotalColunas) {
    F_RelatorioExportar = Form::Create<TF_RelatorioExportar>(nullptr);
    // Runs after the dialog closes and also when something below throws. The dialog only borrows
    // the dataset and the report, which need to live just as long as this call because ShowModal
    // blocks. The Assigned test covers a form that is already gone by then.
    rtl::ScopeExit libera{[] {
        if (F_RelatorioExportar.Assigned()) F_RelatorioExportar->Free();
    }};
    F_RelatorioExportar->Q_Registro = Q_Registro;
    F_RelatorioExportar->ppRelatorio = ppRelatorio;
    F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar->ShowModal();
}

}  // namespace velmo
