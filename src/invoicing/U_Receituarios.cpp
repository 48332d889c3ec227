/*
 * Lists issued prescriptions in a read-only, multi-select grid and sends the ticked ones to print.
 * The toolbar button and the menu item share one handler, which turns the selected rows into a
 * list of issue ids stored under key 0 and then calls the invoiced-notes screen, which does the
 * printing. The two screens share nothing but that stored list, so it must be filled before the
 * call.
 */
#include "invoicing/U_Receituarios.h"

#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_Impressao_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_Receituarios> F_Receituarios;

TF_Receituarios::TF_Receituarios(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Receituarios"));
    const QString titulo = QStringLiteral("Receituarios");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(900, 460);
    btSelecionaTodos = ToolBar1->AddButton(QStringLiteral("btSelecionaTodos"), QStringLiteral("&Selecionar Todos"));
    b_imprimir = ToolBar1->AddButton(QStringLiteral("b_imprimir"), QStringLiteral("&Imprimir"));
    // The "&" marks the shortcut letter and is not drawn, so it is left out of the measure. A
    // caption 100 pixels wide needs 116: a button of 90 grows to 116, one of 120 keeps its width.
    for (SpeedButton* b : {btSelecionaTodos, b_imprimir}) {
        const int largura = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 16;
        if (largura > b->width()) b->resize(largura, b->height());
    }
    // Comes after the widening, so that the buttons are placed with their final widths.
    ToolBar1->PlaceInOrder();
    Q_ReceituarioB = new platform::db::Query(this);
    Q_ReceituarioB->setObjectName(QStringLiteral("Q_ReceituarioB"));
    Q_ReceituarioB->SetSql(QString::fromUtf8(Q_ReceituarioB_SQL));
    DS_ReceituarioB = new DataSource(this, QStringLiteral("DS_ReceituarioB"), Q_ReceituarioB);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_ReceituarioB);
    Panel::SetAlign(DBGrid1, Align::Client);
    DBGrid1->ReadOnly = true;
    DBGrid1->SetMultiSelect(true);
    AddColumns(DBGrid1, {
        {.Caption = "Receita", .FieldName = "NUMERO_RECEITA", .Width = 60},
        {.Caption = "Nota", .FieldName = "NOTA_SAIDA", .Width = 140},
        {.Caption = "Produto", .FieldName = "PRODUTO", .Width = 200},
        {.Caption = "Cliente", .FieldName = "RAZAO_SOCIAL_CLIENTE", .Width = 180},
        {.Caption = "Propriedade", .FieldName = "NOME_PROPRIEDADE", .Width = 160},
        {.Caption = "Cultura", .FieldName = "DESCRICAO_CULTURA", .Width = 90},
        {.Caption = "Diagnóstico", .FieldName = "DIAGNOSTICO", .Width = 120},
    });
    // The print handler reads ID_EMISSAO_RECEITUARIO through the grid, so the column has to exist
    // there although the user does not see it.
    AddHiddenColumns(DBGrid1, {"ID_EMISSAO_RECEITUARIO", "SEQUENCIAL_NOTA_SAIDA"});
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    // The menu's "select all" has never done anything; its shortcut is the grid's own.
    SelecionarTodos1 = PopupMenu1->AddItem(QStringLiteral("SelecionarTodos1"), QStringLiteral("Selecionar Todos"),
                                           QKeySequence(Qt::CTRL | Qt::Key_A));
    Imprimir1 = PopupMenu1->AddItem(QStringLiteral("Imprimir1"), QStringLiteral("Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P));
    btSelecionaTodos->OnClick = [this](QObject* s) { btSelecionaTodosClick(s); };
    b_imprimir->OnClick = [this](QObject* s) { b_imprimirClick(s); };
    Imprimir1->OnClick = [this](QObject* s) { b_imprimirClick(s); };
}

// Going back to the first record leaves the cursor on a selected row, which b_imprimirClick
// demands.
void TF_Receituarios::btSelecionaTodosClick(QObject*) {
    platform::db::ControlsOff off{*Q_ReceituarioB};
    DBGrid1->SelectAll();
    Q_ReceituarioB->First();
}

void TF_Receituarios::b_imprimirClick(QObject*) {
    // Cleared before the check, so a refused print leaves no ids of an earlier one under key 0.
    velmo::LimpaClausulaIn(0);
    const std::vector<int> sel = DBGrid1->SelectedRecords();
    // RecNo counts from 1 and the grid's selection from 0: with the cursor on the third record,
    // RecNo 3 becomes 2.
    const int atual = Q_ReceituarioB->RecNo() - 1;
    // A selection is not enough: the current record must be part of it. Ticking rows 0 and 1 and
    // then standing on row 2 brings the message.
    if (sel.empty() || std::find(sel.begin(), sel.end(), atual) == sel.end()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        rtl::Abort();
    }
    {
        platform::db::ControlsOff off{*Q_ReceituarioB, platform::db::ControlsOff::KeepRecord};
        QList<long long> emissoes;
        for (int rec : sel) emissoes << DBGrid1->Value(rec, QStringLiteral("ID_EMISSAO_RECEITUARIO")).toLongLong();
        velmo::InsereClausulaInNumeros(0, emissoes);
    }
    // Without the invoiced-notes screen nothing is printed, though the ids are already stored.
    if (F_Nota_Faturada) F_Nota_Faturada->Imprime_Receituario();
}

}  // namespace invoicing
