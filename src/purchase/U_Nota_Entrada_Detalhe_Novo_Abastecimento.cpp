// "Ordem Abastecimento" of the purchase-note screen: the trips' fuel supplies the note pays. A
// supply belongs to the note while it holds the note's key; adding one saves the note first and
// links the supplier's free supplies of the chosen code, removing one frees it at once.
#include <QBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/AbastecimentoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

// Builds the supply grid with its buttons and popup menu, and hands each click to a method of this
// screen. The query and the group box are used without a check, so both must exist by now, and the
// box must not yet have a layout.
void TF_Nota_Entrada_Detalhe_Novo::ligaAbastecimento() {
    Q_OrdemAbastecimento->SetSql(QString::fromUtf8(Q_OrdemAbastecimento_SQL));
    // The lambda captures nothing, not even the screen, so the handler it calls has to stay a
    // static method that works on the dataset alone.
    Q_OrdemAbastecimento->AfterOpen = [](DataSet& d) { Q_OrdemAbastecimentoAfterOpen(d); };
    auto* h = new QHBoxLayout(gbOrdemAbastecimento);
    h->setContentsMargins(4, 2, 4, 2);
    view_OrdemAbastecimento = new DBGrid(gbOrdemAbastecimento, QStringLiteral("view_OrdemAbastecimento"),
                                         new DataSource(this, QStringLiteral("DS_OrdemAbastecimento"), Q_OrdemAbastecimento));
    view_OrdemAbastecimento->AddColumns({{.Caption = QStringLiteral("Abastecimento"), .FieldName = QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"), .Width = 90},
                                         {.Caption = QStringLiteral("Viagem"), .FieldName = QStringLiteral("ID_CTE_VIAGEM"), .Width = 80},
                                         {.Caption = QString::fromUtf8("Data Emissão"), .FieldName = QStringLiteral("DATA_EMISSAO"), .Width = 90}});
    view_OrdemAbastecimento->setMinimumHeight(70);
    h->addWidget(view_OrdemAbastecimento, 1);
    auto* botoes = new QVBoxLayout;
    btnAdicionaOrdemAbastecimento = new SpeedButton(gbOrdemAbastecimento, QStringLiteral("btnAdicionaOrdemAbastecimento"), QString());
    btnAdicionaOrdemAbastecimento->setToolTip(QStringLiteral("Adiciona registro "));
    btnExcluiOrdemAbastecimento = new SpeedButton(gbOrdemAbastecimento, QStringLiteral("btnExcluiOrdemAbastecimento"), QString());
    btnExcluiOrdemAbastecimento->setToolTip(QStringLiteral("Exclui registro "));
    btnAdicionaOrdemAbastecimento->setText(QStringLiteral("+"));
    btnExcluiOrdemAbastecimento->setText(QStringLiteral("-"));
    botoes->addWidget(btnAdicionaOrdemAbastecimento);
    botoes->addWidget(btnExcluiOrdemAbastecimento);
    botoes->addStretch();
    h->addLayout(botoes);
    btnAdicionaOrdemAbastecimento->OnClick = [this](QObject* s) { btnAdicionaOrdemAbastecimentoClick(s); };
    btnExcluiOrdemAbastecimento->OnClick = [this](QObject* s) { btnExcluiOrdemAbastecimentoClick(s); };
    menuDaLista("PopupMenuAbastecimento", view_OrdemAbastecimento,
                {{"AdicionaAbastecimento1", "Adiciona", &AdicionaAbastecimento1, &TF_Nota_Entrada_Detalhe_Novo::AdicionaAbastecimento1Click, QKeySequence(Qt::Key_Insert)},
                 {"MenuItem15", "Exclui", &MenuItem15, &TF_Nota_Entrada_Detalhe_Novo::MenuItem15Click, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
}

// Only changes how the code is shown; the value read from the field elsewhere stays the plain
// number. A result without that column is accepted and left as it is.
void TF_Nota_Entrada_Detalhe_Novo::Q_OrdemAbastecimentoAfterOpen(DataSet& d) {
    if (auto* f = d.FindField(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"))) f->DisplayFormat = QStringLiteral("#00000");
}

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(QObject*) {
    // The disabled state is tested here as well, so a call that does not come from a click on the
    // button is held back too.
    if (!btnAdicionaOrdemAbastecimento->isEnabled()) return;
    // 1.
    FocaSePuder(view_OrdemAbastecimento);
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    // The save can end the edit state; the header is put back into it so the user goes on editing
    // the same note.
    if (!MainTable->Editing()) MainTable->Edit();
    // 2.
    const QVariant fornecedor = Campo("CODIGO_FORNECEDOR").Value();
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaAbastecimentoNota_SQL, {{"CODIGO_FORNECEDOR", fornecedor}}, 1, 1, 1);
    // A null or empty choice means nothing was picked. The header saved above stays saved, and the
    // list is not reloaded because nothing in it changed.
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // 3. Only the supplies the search offered: another supplier's supply of the same code stays.
    rtl::ScopeExit recarrega{[this] { reabreLista(Q_OrdemAbastecimento); }};
    Sql(VinculaAbastecimentoNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                       {"CODIGO_ORDEM_ABASTECIMENTO", escolha},
                                       {"CODIGO_FORNECEDOR", fornecedor}})
        .Exec();
}

// Frees the selected supply directly in the database. Unlike adding, it neither saves the header
// nor puts it into edit, so pending changes to the note stay pending.
void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(QObject*) {
    if (MessageDlg(QString::fromUtf8("Deseja remover a Ordem de Abastecimento selecionada?"), MsgDlgType::mtConfirmation, mbYes | mbNo) !=
        mrYes)
        return;
    rtl::ScopeExit recarrega{[this] { reabreLista(Q_OrdemAbastecimento); }};
    auto& d = *Q_OrdemAbastecimento;
    // Without a current row there is no key to free. The guard declared above still reloads the
    // list on this way out.
    if (!d.Active() || d.IsEmpty()) return;
    // The row is named by its own ID_CTE_VIAGEM_ABASTECIMENTO, not by the supply code used for
    // linking, and the note's key goes with it.
    Sql(DesvinculaAbastecimentoNota_SQL, {{"ID_CTE_VIAGEM_ABASTECIMENTO", d.FieldByName(QStringLiteral("ID_CTE_VIAGEM_ABASTECIMENTO")).Value()},
                                          {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}})
        .Exec();
}

}  // namespace purchase
