/*
 * Creates a run of instalment titles from the title open in the detail form. The OK button checks
 * the typed count and interval, asks for confirmation and saves pending edits of the source title.
 * It then loops: each turn draws a new key, works out the instalment number and due date, refuses
 * a number already in use and inserts the row. No transaction spans the loop, so instalments
 * inserted before a refusal or an error stay in the database.
 */
#include "receivables/U_GerarParcelasContasReceber.h"

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_GerarParcelasContasReceber_SQL.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using platform::db::Sql;
using namespace platform::ui;

namespace receivables {

platform::ui::GlobalForm<TF_GerarParcelasContasReceber> F_GerarParcelasContasReceber;

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(Form* owner, TF_Titulo_Receber_Novo_Detalhe* detalhe)
    : TF_Single_Form(owner), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_GerarParcelasContasReceber"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Receber"));
    F_GerarParcelasContasReceber = this;
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"));
    QWidget* p = Panel_Client;
    const auto rotulo = [p](const char* nome, const QString& texto, int x, int y) {
        auto* l = new Label(p, QString::fromLatin1(nome), texto);
        l->move(x, y);
        return l;
    };
    Label1 = rotulo("Label1", QStringLiteral("Parcelas"), 12, 14);
    Edit1 = new Edit(p, QStringLiteral("Edit1"));
    Edit1->setGeometry(110, 10, 60, 22);
    Label2 = rotulo("Label2", QStringLiteral("Valor Parcela"), 12, 42);
    Label_Valor = rotulo("Label_Valor", QString(), 110, 42);
    AdrockRadioGroup1 = new RadioGroup(p, QStringLiteral("AdrockRadioGroup1"), QStringLiteral("Prazo"));
    AdrockRadioGroup1->setGeometry(12, 66, 160, 84);
    AdrockRadioGroup1->SetItems({QStringLiteral("Fixo"), QString::fromUtf8("Projeção Dias")});
    Label3 = rotulo("Label3", QString(), 190, 84);
    Edit2 = new Edit(p, QStringLiteral("Edit2"));
    Edit2->setGeometry(190, 100, 60, 22);
    Edit2->setText(QStringLiteral("30"));
    Label4 = rotulo("Label4", QStringLiteral("Dias"), 256, 104);
    resize(420, 240);
    AdrockRadioGroup1->OnClick = [this](QObject* s) { AdrockRadioGroup1Click(s); };
    Edit1->OnExit = [this](QObject* s) { Edit1Exit(s); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
}

void TF_GerarParcelasContasReceber::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    v_new_sequencial = 0;
    // Called by hand so that the interval field matches the radio group's current choice before
    // the first click.
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

// Index 0 is the fixed term and hides the day interval; index 1 spaces the due dates by the days
// in Edit2.
void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(QObject*) {
    const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
    Label3->setVisible(fixo);
    Edit2->setVisible(!fixo);
    Label4->setVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit(QObject*) {
    if (Edit1->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
        Edit1->setFocus();
        return;
    }
    Label2->setVisible(true);
    Label_Valor->setVisible(true);
}

// Typed numbers are checked before the confirmation and before a key is drawn, so a mistyped field
// changes nothing in the database.
void TF_GerarParcelasContasReceber::B_OKClick(QObject*) {
    // 1.
    if (Edit1->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
        Edit1->setFocus();
        return;
    }
    bool ok = false;
    // toInt refuses text such as 3,5 and values beyond the int range; ok then sends the user back
    // to the field.
    const int n = Edit1->Text().trimmed().toInt(&ok);
    if (!ok) {
        MessageDlg(QString::fromUtf8("'%1' não é um número inteiro válido.").arg(Edit1->Text().trimmed()), MsgDlgType::mtError, mbOK);
        Edit1->setFocus();
        return;
    }
    int intervalo = 0;
    const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
    if (projecao) {
        intervalo = Edit2->Text().trimmed().toInt(&ok);
        if (!ok) {
            MessageDlg(QString::fromUtf8("'%1' não é um número inteiro válido.").arg(Edit2->Text().trimmed()), MsgDlgType::mtError, mbOK);
            Edit2->setFocus();
            return;
        }
    }
    // 2.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), MsgDlgType::mtInformation, mbYes | mbNo) != mrYes) return;
    // 3.
    auto* lista = detalhe_->Lista()->Q_Titulo_Receber;
    // The insert below is given just the source key, the new number and the due date, so the rest
    // of the copy comes from the stored row. Open edits are therefore saved first, and the dataset
    // is put back into edit as the user had it.
    if (lista->Editing()) {
        detalhe_->Grava();
        lista->Edit();
    }
    // 4.
    const QVariant chave = lista->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    const long long empresa = lista->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value().toLongLong();
    // A null column gives an invalid date here, which the next test catches.
    QDate vencimento = lista->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value().toDateTime().date();
    // The instalments' due dates start from the title's: without it none can be made.
    if (!vencimento.isValid()) {
        MessageDlg(QString::fromUtf8("O título não tem data de vencimento original: informe-a antes de gerar as parcelas."),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    QString prefixo;
    int parcela = 1;
    // 5.
    for (int i = 1; i <= n; ++i) {
        // The interval adds up from turn to turn: 3 instalments at 30 days fall 30, 60 and 90 days
        // after the title's own due date. With the fixed term they all share the title's date.
        if (projecao) vencimento = vencimento.addDays(intervalo);
        const long long nova = velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_TITULO_RECEBER"));
        v_new_sequencial = nova;
        if (i == 1) {
            parcela = 1;
            // Prefix and starting number are read in the first turn alone. If the source title is
            // instalment 2, three new ones become 3, 4 and 5; if its number is missing or not an
            // integer, they become 1, 2 and 3.
            try {
                Sql partes(PartesNumeroParcela_SQL, {{"CHAVE", chave}});
                auto& q = partes.Open();
                if (!q.IsEmpty()) {
                    prefixo = q.FieldByName(QStringLiteral("PREFIXO")).AsString();
                    bool inteiro = false;
                    const int atual = q.FieldByName(QStringLiteral("PARCELA")).AsString().toInt(&inteiro);
                    if (inteiro) parcela = atual + 1;
                }
            } catch (const std::exception&) {
                // A failed read does not stop the series: numbering starts at 1, and the duplicate
                // test below still applies.
                parcela = 1;
            }
        } else {
            ++parcela;
        }
        v_numero_titulo = velmo::FormataNumeroTituloReceber(prefixo, QString(), QString(), empresa, QString::number(parcela));
        // Tested in each turn, so a clash on the third instalment ends the series with the first
        // two already stored.
        if (Sql(ExisteTituloParcela_SQL, {{"CHAVE", chave}, {"NUMERO", v_numero_titulo}}).Value().toLongLong() > 0) {
            MessageDlg(QString::fromUtf8("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                                         "emissão, espécie e empresa!"),
                       MsgDlgType::mtWarning, mbOK);
            v_new_sequencial = 0;
            return;
        }
        velmo::InsereClausulaIn(33, nova);
        try {
            // A null QTime makes the date-time midnight, so the due date carries no time of day.
            Sql(InsereParcela_SQL, {{"NOVA", nova}, {"NUMERO", v_numero_titulo}, {"VENCIMENTO", QDateTime(vencimento, QTime())},
                                    {"CHAVE", chave}})
                .Exec();
        } catch (...) {
            // Cleared before the exception goes on, so the key of a title that was not inserted is
            // not taken for a created one.
            v_new_sequencial = 0;
            throw;
        }
    }
    // 6.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), MsgDlgType::mtWarning, mbOK);
    Edit1->setFocus();
}

}  // namespace receivables
