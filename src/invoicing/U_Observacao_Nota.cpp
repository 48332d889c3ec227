/*
 * Changes the body observation of the selected invoiced notes from a small modal dialog. The notes
 * screen's button handler, defined here too, creates the dialog, shows it, frees it and then
 * reloads the list. The dialog reaches that screen through F_Nota_Faturada: on show it takes the
 * current note's text, and on OK it reads the grid's selection and updates the notes in one
 * transaction. When that pointer is null, no note is touched.
 */
#include "invoicing/U_Observacao_Nota.h"

#include <QVBoxLayout>

#include "invoicing/U_Cancela_Nota_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_AtualizaObservacaoNota> F_AtualizaObservacaoNota;

namespace {
// The size of the note's body observation column.
constexpr int kTamanhoObservacao = 4000;
}  // namespace

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_AtualizaObservacaoNota"));
    setWindowTitle(QStringLiteral("Atualizar Observação das Notas "));
    resize(480, 300);
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Observação Corpo"));
    GroupBox1->setGeometry(8, 8, 462, 200);
    auto* v = new QVBoxLayout(GroupBox1);
    Memo1 = new Memo(GroupBox1, QStringLiteral("Memo1"));
    v->addWidget(Memo1);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Opção"));
    Label1->setGeometry(12, 218, 50, 18);
    // Both radio buttons have the same parent, which is what makes Qt keep them exclusive;
    // B_OKClick can therefore test the second one alone.
    AdrockRadioButton1 = new QRadioButton(QStringLiteral("Sobrepor"), Panel_Client);
    AdrockRadioButton1->setObjectName(QStringLiteral("AdrockRadioButton1"));
    AdrockRadioButton1->setGeometry(70, 216, 110, 22);
    AdrockRadioButton1->setChecked(true);
    AdrockRadioButton2 = new QRadioButton(QStringLiteral("Acrescentar"), Panel_Client);
    AdrockRadioButton2->setObjectName(QStringLiteral("AdrockRadioButton2"));
    AdrockRadioButton2->setGeometry(190, 216, 120, 22);
    OnShow = [this](QObject* s) { FormShow(s); };
}

// With several notes selected, the text still comes from the query's current record alone. A null
// observation leaves the memo as it was.
void TF_AtualizaObservacaoNota::FormShow(QObject*) {
    auto* lista = F_Nota_Faturada.get();
    if (!lista || !lista->Q_Nota_Fiscal->Active() || lista->Q_Nota_Fiscal->IsEmpty()) return;
    const auto& obs = lista->Q_Nota_Fiscal->FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
    if (!obs.IsNull()) Memo1->SetText(obs.AsString());
}

void TF_AtualizaObservacaoNota::B_OKClick(QObject*) {
    auto* lista = F_Nota_Faturada.get();
    if (lista) {
        const QString texto = Memo1->Text();
        const bool acrescenta = AdrockRadioButton2->isChecked();
        auto& grade = *lista->DBGrid1;
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            for (int rec : grade.SelectedRecords()) {
                // Notes in another status are passed over without a message, so a selection with
                // no "G" note closes the dialog with nothing updated.
                if (grade.Value(rec, QStringLiteral("SITUACAO")).toString() != QLatin1String("G")) continue;
                const QString nova =
                    acrescenta ? grade.Value(rec, QStringLiteral("OBSERVACOES_CORPO")).toString() + QLatin1Char(' ') + texto : texto;
                // The limit applies to the joined text: 3000 old characters, the blank and 999 new
                // ones make 4000 and pass, while 1000 new ones make 4001 and stop the run.
                if (nova.size() > kTamanhoObservacao) {
                    MessageDlg(QStringLiteral("A observação da nota %1 ficaria com mais de %2 caracteres. Nenhuma nota foi alterada.")
                                   .arg(grade.Value(rec, QStringLiteral("NOTA_SAIDA")).toString())
                                   .arg(kTamanhoObservacao),
                               MsgDlgType::mtInformation, mbOK);
                    // Abort leaves the callback, so no later note is updated and Close is not
                    // reached: the dialog stays open with the typed text.
                    rtl::Abort();
                }
                platform::db::Sql(QString::fromUtf8(Atualiza_Observacao_Nota_SQL))
                    .Bind("OBSERVACOES_CORPO", nova)
                    .Bind("SEQUENCIAL_NOTA_SAIDA", grade.Value(rec, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")))
                    .Exec();
            }
        });
    }
    Close();
}

void TF_Nota_Faturada::SpeedButton2Click(QObject*) {
    {
        // Created without an owner, so the scope exit is what frees it, also when ShowModal
        // throws. The block ends before the list is read again.
        auto* d = Form::Create<TF_AtualizaObservacaoNota>(nullptr);
        F_AtualizaObservacaoNota = d;
        rtl::ScopeExit libera{[d] { d->Free(); }};
        d->ShowModal();
    }
    // The list holds the notes' observations: a later change of a note must not write back the old text.
    Ativa_Query(romaneio());
}

}  // namespace invoicing
