/*
 * Builds the small dialogs that edit where a cheque element prints, working straight on the bank
 * dataset handed in by the caller. The shared constructor binds two spin edits to the line and
 * column fields whose names each descendant passes up, so most descendants are nothing but a name,
 * a caption and a pair of fields. The year and due-date dialogs add one more row at the position
 * the shared constructor leaves in proximaLinha_. Nothing here posts the row: leaving the dialog
 * only pushes the focused edit's text into its field.
 */
#include "frame/U_Banco_Detalhe_Cheque.h"

#include "frame/U_Banco_SQL.h"

namespace velmo {

using namespace platform::ui;

GlobalForm<TF_Detalhe_Banco_Cheque_Valores> F_Detalhe_Banco_Cheque_Valores;
GlobalForm<TF_Detalhe_Banco_Cheque_Extenso> F_Detalhe_Banco_Cheque_Extenso;
GlobalForm<TF_Detalhe_Banco_Cheque_Extenso2> F_Detalhe_Banco_Cheque_Extenso2;
GlobalForm<TF_Detalhe_Banco_Cheque_Nominal> F_Detalhe_Banco_Cheque_Nominal;
GlobalForm<TF_Detalhe_Banco_Cheque_Data> F_Detalhe_Banco_Cheque_Data;
GlobalForm<TF_Detalhe_Banco_Cheque_Ano> F_Detalhe_Banco_Cheque_Ano;
GlobalForm<TF_Detalhe_Banco_Cheque_Vencimento> F_Detalhe_Banco_Cheque_Vencimento;

namespace banco_cheque {

// Makes one label and spin-edit row on the panel; the label goes back through the reference so the
// constructor can keep it in Label1 or Label2. The label sits 3 pixels below the edit's top to
// line up with its text: y = 12 puts the label at 15.
DBSpinEdit* posicao(Panel* p, const char* nome, const char* rotulo, Label*& label, DataSource* ds, const char* campo, int y) {
    label = new Label(p, QStringLiteral("Label_%1").arg(QString::fromUtf8(nome)), QString::fromUtf8(rotulo));
    label->setGeometry(12, y + 3, 110, 18);
    auto* e = new DBSpinEdit(p, QString::fromUtf8(nome), ds, QString::fromUtf8(campo));
    e->setGeometry(130, y, 80, 22);
    // Typed text stops at five characters, for example 99999.
    e->SetMaxLength(5);
    return e;
}

}  // namespace banco_cheque

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(Form* owner, const char* name, const char* caption, const char* linha,
                                                 const char* coluna, platform::db::DataSet* banco)
    : TF_Single_Form(owner) {
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(caption));
    // Reads the title back, so it has to follow setWindowTitle; the same caption fills all three
    // entries.
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Position = FormPosition::poOwnerFormCenter;
    // Has to exist before the two rows below, which take the pointer as it is at the time of the
    // call.
    DS_Banco = new DataSource(this, QStringLiteral("DS_Banco"), banco);
    DBEdit_Linha = banco_cheque::posicao(Panel_Client, "DBEdit_Linha", "Linha", Label1, DS_Banco, linha, 12);
    DBEdit_Coluna = banco_cheque::posicao(Panel_Client, "DBEdit_Coluna", "Coluna", Label2, DS_Banco, coluna, 40);
    // Rows are 28 pixels apart: 12, 40, then 68 for the next free one. Descendants read this in
    // their constructor bodies, which run after this one.
    proximaLinha_ = 68;
    resize(360, 150);
}

void TF_Detalhe_Banco_Cheque::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    // Comes after the base show so that the line edit is the last control given the focus.
    SetActiveControl(DBEdit_Linha);
}

void TF_Detalhe_Banco_Cheque::B_SairClick(QObject* sender) {
    // Taking the focus away makes the edit finish its input as it does on a normal exit. It must
    // come before the base handler, which goes on to leave the dialog.
    SetActiveControl(nullptr);
    TF_Single_Form::B_SairClick(sender);
}

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR",
                              banco) {}

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
                              "COLUNA_EXTENSO1", banco) {}

// The second amount-in-words line has its own pair of fields, so it can be moved without touching
// the first.
TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
                              "COLUNA_EXTENSO2", banco) {}

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL",
                              "COLUNA_NOMINAL", banco) {}

// City and date share one position; the year is placed separately through LINHA_ANO and
// COLUNA_ANO.
TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA",
                              "COLUNA_DATA", banco) {}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO", banco) {
    Q_AnoQuantidadeCasas = new platform::db::Query(this);
    Q_AnoQuantidadeCasas->setObjectName(QStringLiteral("Q_AnoQuantidadeCasas"));
    // Only the SQL is set here; the query is opened in FormShow.
    Q_AnoQuantidadeCasas->SetSql(QString::fromUtf8(Q_AnoQuantidadeCasas_SQL));
    DS_AnoQuantidadeCasas = new DataSource(this, QStringLiteral("DS_AnoQuantidadeCasas"), Q_AnoQuantidadeCasas);
    Label3 = new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Qtd. Caracteres"));
    Label3->setGeometry(12, proximaLinha_ + 3, 110, 18);
    DBLookupComboBox1 = new DBLookupComboBox(Panel_Client, QStringLiteral("DBLookupComboBox1"), DS_Banco,
                                             QStringLiteral("ANO_QUANTIDADE_CASAS"));
    DBLookupComboBox1->ListSource = DS_AnoQuantidadeCasas;
    // The bank row stores the CODIGO of the chosen entry, while the list shows its DESCRICAO.
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->setGeometry(130, proximaLinha_, 140, 22);
    resize(360, 180);
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(QObject* sender) {
    // Closing first makes a repeated show run the query again instead of keeping the rows already
    // read. The combo's list is then loaded from the open query before the form is shown.
    Q_AnoQuantidadeCasas->Close();
    Q_AnoQuantidadeCasas->Open();
    DBLookupComboBox1->LoadList();
    TF_Detalhe_Banco_Cheque::FormShow(sender);
}

// FormShow of this dialog goes directly to TF_Single_Form, so the focus on the line edit set by
// TF_Detalhe_Banco_Cheque::FormShow does not apply here.
TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(Form* owner, platform::db::DataSet* banco)
    : TF_Detalhe_Banco_Cheque(owner, "F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
                              "COLUNA_VENCIMENTO", banco) {
    Label3 = new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Descrição"));
    Label3->setGeometry(12, proximaLinha_ + 3, 110, 18);
    DBEdit_Descricao = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Descricao"), DS_Banco, QStringLiteral("DESCRICAO_VENCIMENTO"));
    DBEdit_Descricao->setGeometry(130, proximaLinha_, 200, 22);
    DBEdit_Descricao->SetMaxLength(30);
    // The third row starts at 68 and is 22 high, so the form grows from 150 to 180.
    resize(360, 180);
}

}  // namespace velmo
