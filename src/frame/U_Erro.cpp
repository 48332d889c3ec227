#include "frame/U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QVBoxLayout>

#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Erro> F_Erro;

TF_Erro::TF_Erro(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    resize(460, 220);
    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    Image1 = new Label(this, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2 = new Label(this, QStringLiteral("Image2"));
    Memo1 = new Memo(this, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(Memo1, 1);
    lay->addLayout(top);
    SpeedButton1 = new SpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setMinimumWidth(90);
    lay->addWidget(SpeedButton1, 0, Qt::AlignRight);
    lay->addWidget(Image2);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Fechar1 = PopupMenu1->AddItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"));
    Copiarinformaestcnicas1 = PopupMenu1->AddItem(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"));
    Query1 = new Query(this);
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Fechar1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Copiarinformaestcnicas1->OnClick = [this](QObject* s) { Copiarinformaestcnicas1Click(s); };
}

void TF_Erro::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TF_Erro::SpeedButton1Click(QObject*) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(QObject*) {
    QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                      QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

namespace {

const char kErroBancoSemTraducao[] =
    "O banco de dados recusou a operação. As informações técnicas podem ser copiadas pelo menu "
    "desta mensagem (botão direito).";

void runBlock(const QString& call) {
    Sql(call).Exec();
}

}  // namespace

void TF_Erro::Translate(QObject*, const std::exception& e) {
    QString msg = ExceptionMessage(e);
    if (msg.contains(QStringLiteral("CTB_ONLINE"))) {
        runBlock(QString::fromUtf8(GravaInconsistencia_SQL));
        TF_ProcessarContabilizacaoInconsistencia* f = nullptr;
        try {
            f = Form::Create<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
            f->Q_Inconsistencia->Close();
            f->Q_Inconsistencia->Open();
            if (!f->Q_Inconsistencia->IsEmpty()) f->ShowModal();
        } catch (...) {
            if (f) f->Free();
            // The clean-up runs whatever happened.
            runBlock(QString::fromUtf8(ZeraInconsistencia_SQL));
            throw;
        }
        if (f) f->Free();
        runBlock(QString::fromUtf8(ZeraInconsistencia_SQL));
        return;
    }
    sMensagemTecnica = msg;
    // A time-out's text is already the clerk's; the technical copy keeps the server's words.
    if (auto* d = dynamic_cast<const platform::db::DbError*>(&e); d && !d->serverMessage.isEmpty())
        sMensagemTecnica = d->serverMessage;
    QString traduzida;
    try {
        Query1->Close();
        Query1->SetSql(QString::fromUtf8(MensagemErro_SQL));
        Query1->ParamByName(QStringLiteral("mensagem")).setAsString(msg);
        Query1->Open();
        traduzida = Query1->FieldByName(QStringLiteral("mensagem")).AsString();
        Query1->Close();
    } catch (const std::exception&) {
        // The translation failed (no connection, a missing package): the raw message is shown
        // rather than lost.
        traduzida = msg;
    }
    // The server's own wording of an error no one translated is English and technical: the clerk
    // reads what failed, the server's text stays in the technical copy. The packages' own raised
    // messages (class P0) and the texts the session layer put in the server's place are the
    // clerk's already.
    if (auto* d = dynamic_cast<const platform::db::DbError*>(&e); d && d->serverMessage.isEmpty() && !d->sqlState.isEmpty() &&
                                                                   !d->sqlState.startsWith(QLatin1String("P0")) && traduzida == msg)
        traduzida = QString::fromUtf8(kErroBancoSemTraducao);
    Memo1->setPlainText(traduzida);
    ShowModal();
}

QString TraduzMensagem(const QString& texto) {
    Sql consulta(QString::fromUtf8(MensagemPkg_SQL));
    auto& q = consulta.Bind("mensagem", texto).Open();
    QString m = q.FieldByName(QStringLiteral("mensagem")).AsString();
    return m.trimmed().isEmpty() ? texto : m;
}

}  // namespace velmo
