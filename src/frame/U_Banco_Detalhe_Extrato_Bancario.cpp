/*
 * Builds the record screen for one statement text, with every data control bound to the single
 * source DS_HistConcBanco. That source is created without a dataset and handed to the base class
 * through ListSource. The credit and debit rows come from one helper, which pairs a code lookup
 * with a separate description edit on the same row of data.
 */
#include "frame/U_Banco_Detalhe_Extrato_Bancario.h"

#include "frame/U_Cadastros.h"

namespace velmo {

using namespace platform::ui;

GlobalForm<TF_Banco_Detalhe_Extrato_Bancario> F_Banco_Detalhe_Extrato_Bancario;

namespace banco_extrato {

// `chave` selects the register the lookup searches, while `campo` and `descricao` are the code and
// description fields of the statement row. It uses the form's panel and DS_HistConcBanco, so the
// source must be created before the call.
LookupField* historico(TF_Banco_Detalhe_Extrato_Bancario* f, const char* chave, const char* campo, const char* descricao,
                       const char* edit, const char* botao, DBEdit*& descEdit, int y) {
    auto* lk = new LookupField(f->Panel_Client, QStringLiteral("lk_%1").arg(QString::fromUtf8(edit)), FonteCadastro(chave),
                               f->DS_HistConcBanco, QString::fromUtf8(campo), QString::fromUtf8(descricao));
    // The names follow the edit's: for credit the parts are DBEdit2, b_banco and lbl_DBEdit2,
    // inside lk_DBEdit2.
    lk->NameParts(QString::fromUtf8(edit), QString::fromUtf8(botao), QStringLiteral("lbl_%1").arg(QString::fromUtf8(edit)));
    // The description stands in its own read-only edit, which shows the stored one as well.
    lk->Description()->hide();
    // The code spans 190 to 300 and the description 306 to 606, ending level with DBEdit1 (190 +
    // 416).
    lk->setGeometry(190, y, 110, 22);
    descEdit = new DBEdit(f->Panel_Client, QStringLiteral("DBEdit_Desc_%1").arg(QString::fromUtf8(edit)), f->DS_HistConcBanco,
                          QString::fromUtf8(descricao));
    descEdit->setGeometry(306, y, 300, 22);
    // Read-only and without focus, the description cannot be typed over and the Tab key skips it;
    // the menu colour marks it as display only.
    descEdit->SetReadOnly(true);
    descEdit->setFocusPolicy(Qt::NoFocus);
    SetColor(descEdit, clMenu());
    return lk;
}

}  // namespace banco_extrato

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    setWindowTitle(QStringLiteral("Banco Extrato Bancário"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // Comes before all the controls, since each one receives this pointer when it is built.
    DS_HistConcBanco = new DataSource(this, QStringLiteral("DS_HistConcBanco"));
    ListSource = DS_HistConcBanco;

    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Descrição"));
    Label1->setGeometry(12, 15, 170, 18);
    DBEdit1 = new DBEdit(Panel_Client, QStringLiteral("DBEdit1"), DS_HistConcBanco, QStringLiteral("HISTORICO_CORRESPONDENTE"));
    DBEdit1->setGeometry(190, 12, 416, 22);
    DBEdit1->SetCharCase(CharCase::Upper);
    DBEdit1->SetMaxLength(100);
    Label2 = new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Histórico Bancário Crédito"));
    Label2->setGeometry(12, 43, 170, 18);
    // The helper's y is the edit's top, 3 pixels above the label's: 40 against 43 here, 68 against
    // 71 for debit.
    lkCredito = banco_extrato::historico(this, "historico_bancario_credito", "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE",
                                         "DBEdit2", "b_banco", DBEdit_DescCredito, 40);
    Label3 = new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Histórico Bancário Débito"));
    Label3->setGeometry(12, 71, 170, 18);
    lkDebito = banco_extrato::historico(this, "historico_bancario_debito", "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB",
                                        "DBEdit3", "b_bancoDeb", DBEdit_DescDebito, 68);
    DBCheckBox1 = new DBCheckBox(Panel_Client, QStringLiteral("DBCheckBox1"), QStringLiteral("Atualiza Extrato"), DS_HistConcBanco,
                                 QStringLiteral("ATUALIZA_EXTRATO"));
    DBCheckBox1->setGeometry(190, 98, 160, 22);
    DBRadioGroup1 = new DBRadioGroup(Panel_Client, QStringLiteral("DBRadioGroup1"), QStringLiteral("Forma Busca"), DS_HistConcBanco,
                                     QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));
    DBRadioGroup1->SetItems({QStringLiteral("Texto Exato"), QStringLiteral("Texto Iniciado Por")});
    // Matched to the items by position: "Texto Exato" stores 0 and "Texto Iniciado Por" stores 1.
    // Reordering one list without the other would change what rows already saved mean.
    DBRadioGroup1->Values = {QStringLiteral("0"), QStringLiteral("1")};
    DBRadioGroup1->setGeometry(190, 126, 220, 72);
    FirstTabField = DBEdit1;
    resize(640, 260);
}

}  // namespace velmo
