#include "receivables/U_Instrucao_Titulo_Detalhe.h"

#include <QGridLayout>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Instrucao_Titulo_SQL.h"

namespace receivables {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Instrucao_Titulo_Detalhe> F_Instrucao_Titulo_Detalhe;

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(Form* owner, TF_Instrucao_Titulo* tela) : TFilter(owner), tela_(tela) {
    setObjectName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Instrucao_Titulo_Detalhe = this;
    QWidget* p = Panel_Client;
    auto* g = new QGridLayout(p);
    g->addWidget(new Label(p, QString(), QStringLiteral("Data")), 0, 0);
    g->addWidget(DBEdit_Data = new DBDateEdit(p, QStringLiteral("DBEdit_Data"), tela->DS_Instrucao, QStringLiteral("DATA")), 0, 1);
    DBEdit_Data->setFixedWidth(100);
    g->addWidget(new Label(p, QString(), QStringLiteral("Complemento")), 1, 0);
    g->addWidget(DBEdit_Complemento = new DBEdit(p, QStringLiteral("DBEdit_Complemento"), tela->DS_Instrucao, QStringLiteral("COMPLEMENTO")),
                 1, 1);
    DBEdit_Complemento->setFixedWidth(220);
    DBEdit_Complemento->SetMaxLength(30);
    g->addWidget(new Label(p, QString(), QStringLiteral("Observação")), 2, 0, Qt::AlignTop);
    g->addWidget(DBMemo_Observacao = new DBMemo(p, QStringLiteral("DBMemo_Observacao"), tela->DS_Instrucao, QStringLiteral("OBSERVACAO")), 2,
                 1);
    DBMemo_Observacao->SetMaxLength(1024);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("&OK"), QKeySequence(Qt::Key_Insert));
    Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape));
    OK1->OnClick = [this](QObject*) { B_OK->Press(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Press(); };
    resize(520, 280);
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(QObject*) {
    FocaSePuder(DBEdit_Complemento);
    auto* linha = tela_->Q_Instrucao;
    if (linha->Editing()) linha->FieldByName(QStringLiteral("DATA")).SetValue(velmo::RetornaDataServidor().date());
    DBEdit_Data->setEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(QObject*) {
    DBEdit_Complemento->CommitPendingEdit();
    DBMemo_Observacao->CommitPendingEdit();
    const QString tipo =
        platform::db::Sql(Q_TipoComplemento_SQL, {{"codigo", tela_->Edit_Instrucao->text().trimmed()}}).Text().trimmed();
    // The mask leaves its separators in an empty date; what the clerk typed is the digits.
    const QString complemento = DBEdit_Complemento->text();
    if (tipo == QLatin1String("D")) {
        QDate dia;
        if (!rtl::TryStrToDate(complemento.trimmed(), dia))
            Recusa(QStringLiteral("Data inválida. Por favor, verifique!"), MsgDlgType::mtError, DBEdit_Complemento);
    } else if (tipo == QLatin1String("N")) {
        // A text that reads as no number gets the general conversion error.
        const QString numero = TypedNumber(complemento.trimmed());
        if (!numero.isEmpty() && rtl::Decimal::fromString(numero).isNegative()) Recusa(QStringLiteral("Não são permitidos valores negativos!"), MsgDlgType::mtError, DBEdit_Complemento);
    }
    if (tela_->DBGrid1->SelectedRecords().size() >= 2)
        tela_->Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(complemento);
    SetModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(QObject*) { SetModalResult(mrCancel); }

}  // namespace receivables
