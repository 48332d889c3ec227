/*
 * Shows a report in a modal, maximised window with paging, zoom and printing. VisualizaRelatorio
 * creates the form, and Execute hands the report to the viewer before showing it, because FormShow
 * generates pages only when a report is set. Buttons and menu items pass commands to the viewer,
 * which answers with page and status signals that refresh the page number and status line. The
 * page number field is also the keyboard centre: zoom changes send the focus there, and its key
 * handler scrolls and turns pages.
 */
#include "frame/U_Preview.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/print/Report.h"
#include "platform/rtl/ScopeExit.h"

namespace velmo {

using namespace platform::ui;
using platform::print::VisualizadorRelatorio;

platform::ui::GlobalForm<TF_Preview> F_Preview;

TF_Preview::TF_Preview(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    auto* v = new QVBoxLayout(this);
    ToolBar1 = new ToolBar(this, QStringLiteral("ToolBar1"));
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = ToolBar1->AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    ToolBar1->AddControl(new Label(ToolBar1, QStringLiteral("Label1"), QStringLiteral("Paginação")));
    SpeedButton3 = ToolBar1->AddButton(QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 = ToolBar1->AddButton(QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 = ToolBar1->AddButton(QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 = ToolBar1->AddButton(QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));
    NumEdit1 = new TNumEdit(ToolBar1, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    ToolBar1->AddControl(NumEdit1);
    ToolBar1->AddControl(new Label(ToolBar1, QStringLiteral("Label2"), QStringLiteral("Zoom")));
    AdrockComboBox1 = new ComboBox(ToolBar1, QStringLiteral("AdrockComboBox1"));
    // AdrockComboBox1Change compares the first three texts word for word and reads the others as a
    // number before the percent sign, so a text changed here must still fit there. FormShow
    // selects index 0, so the first item is the one displayed at each opening.
    AdrockComboBox1->SetItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"), QStringLiteral("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                               QStringLiteral("100%"), QStringLiteral("150%")});
    ToolBar1->AddControl(AdrockComboBox1);
    v->addWidget(ToolBar1);
    ppViewer1 = new VisualizadorRelatorio(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    v->addWidget(ppViewer1, 1);
    L_Status = new Label(this, QStringLiteral("L_Status"), QStringLiteral("..."));
    v->addWidget(L_Status);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
    Irparapgina1 = PopupMenu1->AddItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->AddItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->AddItem(QStringLiteral("N3"), QStringLiteral("-"));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));

    OnShow = [this](QObject* s) { FormShow(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    // The menu items click the toolbar buttons instead of calling the handlers, so both ways run
    // the same OnClick.
    Imprime1->OnClick = [this](QObject*) { B_Imprime->Click(); };
    Sair1->OnClick = [this](QObject*) { B_Sair->Click(); };
    SpeedButton3->OnClick = [this](QObject*) { ppViewer1->PrimeiraPagina(); };
    SpeedButton4->OnClick = [this](QObject*) { ppViewer1->PaginaAnterior(); };
    SpeedButton5->OnClick = [this](QObject*) { ppViewer1->ProximaPagina(); };
    SpeedButton6->OnClick = [this](QObject*) { ppViewer1->UltimaPagina(); };
    NumEdit1->OnEnter = [this](QObject* s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](QObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { NumEdit1KeyDown(s, k, m); };
    AdrockComboBox1->OnChange = [this](QObject* s) { AdrockComboBox1Change(s); };
    // This only moves the focus. The jump itself happens when the user presses Enter in the field
    // or leaves it.
    Irparapgina1->OnClick = [this](QObject*) { SetActiveControl(NumEdit1); };
    Zoom1->OnClick = [this](QObject*) { SetActiveControl(AdrockComboBox1); };
    connect(ppViewer1, &VisualizadorRelatorio::paginaMudou, this, [this](int p) { ppViewer1PageChange(p); });
    connect(ppViewer1, &VisualizadorRelatorio::statusMudou, this, [this](const QString& s) { ppViewer1StatusChange(s); });
}

void TF_Preview::Execute(platform::print::Relatorio& report) {
    ppViewer1->SetRelatorio(&report);
    setWindowState(Qt::WindowMaximized);
    ShowModal();
}

void VisualizaRelatorio(platform::print::Relatorio& report) {
    F_Preview = Form::Create<TF_Preview>(nullptr);
    // The guard runs when Execute returns and also when it throws, so the form is released either
    // way. It captures nothing because F_Preview is global, and the Assigned test skips the
    // release if the form is already gone.
    rtl::ScopeExit libera{[] {
        if (F_Preview.Assigned()) F_Preview->Free();
    }};
    F_Preview->Execute(report);
}

void TF_Preview::FormShow(QObject*) {
    // Cleared at every showing, so that NumEdit1Enter generates the pages once more for the report
    // now set.
    Executed = false;
    // The first item, without changing the viewer.
    QSignalBlocker b(AdrockComboBox1);
    AdrockComboBox1->setCurrentIndex(0);
    if (ppViewer1->relatorio()) ppViewer1->Gerar();
}

void TF_Preview::B_SairClick(QObject*) { Close(); }

void TF_Preview::B_ImprimeClick(QObject*) { ppViewer1->Imprimir(); }

void TF_Preview::NumEdit1Enter(QObject*) {
    // The first time in a showing, every page is generated, so the count is known.
    if (!Executed && ppViewer1->relatorio()) {
        ppViewer1->Gerar();
        // Set only after Gerar returns: if generation throws, the flag stays false and the next
        // entry into the field tries again.
        Executed = true;
    }
}

// Also called for Enter, which jumps without leaving the field. Since ppViewer1PageChange keeps
// the field on the current page, leaving it untouched asks for the page already shown.
void TF_Preview::NumEdit1Exit(QObject*) { ppViewer1->IrPara(int(NumEdit1->Value())); }

// Keys handled here drive the viewer while the focus stays in the number field, so arrows, Home
// and End scroll the page instead of moving the text cursor.
void TF_Preview::NumEdit1KeyDown(QObject* s, int& key, Qt::KeyboardModifiers shift) {
    QScrollBar* vert = ppViewer1->verticalScrollBar();
    QScrollBar* horz = ppViewer1->horizontalScrollBar();
    const bool ctrl = shift & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: NumEdit1Exit(s); break;
        case Qt::Key_PageUp:
            if (vert->value() > vert->minimum()) {
                // Ten single steps per key press; the scroll bar clamps the result. With a step of
                // 20, a minimum of 0 and a position of 50, the target of -150 becomes 0, and only
                // the next Page Up turns the page.
                vert->setValue(vert->value() - 10 * vert->singleStep());
            } else if (ppViewer1->PaginaAtual() > 1) {
                ppViewer1->PaginaAnterior();
                // Going back lands at the bottom of the previous page, so reading continues
                // upwards. The maximum is read after the page change, when the range may differ.
                vert->setValue(vert->maximum());
            }
            break;
        case Qt::Key_PageDown:
            if (vert->value() < vert->maximum()) {
                vert->setValue(vert->value() + 10 * vert->singleStep());
            } else if (ppViewer1->PaginaAtual() < ppViewer1->TotalPaginas()) {
                ppViewer1->ProximaPagina();
                vert->setValue(vert->minimum());
            }
            break;
        // With Ctrl, End and Home go to the last and first page; without it they go to the bottom
        // and top of the current one.
        case Qt::Key_End: ctrl ? ppViewer1->UltimaPagina() : vert->setValue(vert->maximum()); break;
        case Qt::Key_Home: ctrl ? ppViewer1->PrimeiraPagina() : vert->setValue(vert->minimum()); break;
        case Qt::Key_Up: vert->setValue(vert->value() - vert->singleStep()); break;
        case Qt::Key_Down: vert->setValue(vert->value() + vert->singleStep()); break;
        case Qt::Key_Left: horz->setValue(horz->value() - horz->singleStep()); break;
        case Qt::Key_Right: horz->setValue(horz->value() + horz->singleStep()); break;
        // Other keys, digits among them, return before the key is cleared and so reach the field
        // unchanged.
        default: return;
    }
    // A zero key tells the caller that the key has been used, even when nothing could move, as
    // with Page Up at the top of page 1.
    key = 0;
}

void TF_Preview::AdrockComboBox1Change(QObject*) {
    using Z = VisualizadorRelatorio::Zoom;
    const QString t = AdrockComboBox1->Text();
    if (t == QStringLiteral("Largura da Página"))
        ppViewer1->SetZoom(Z::LarguraPagina);
    else if (t == QStringLiteral("Página Inteira"))
        ppViewer1->SetZoom(Z::PaginaInteira);
    else if (t == QStringLiteral("Tamanho Normal"))
        ppViewer1->SetZoom(Z::Percentual, 100);
    else
        ppViewer1->SetZoom(Z::Percentual, QString(t).remove(QLatin1Char('%')).toInt());
    // Puts the focus back where NumEdit1KeyDown can scroll and turn pages.
    SetActiveControl(NumEdit1);
}

void TF_Preview::ppViewer1PageChange(int pagina) { NumEdit1->SetValue(pagina); }

void TF_Preview::ppViewer1StatusChange(const QString& status) { L_Status->setText(status); }

}  // namespace velmo
