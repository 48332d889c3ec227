#include "edoc/U_eDocSetaChaveNFSe.h"

#include <QDate>

#include <memory>

#include "edoc/U_eDocSetaChaveNFSe_SQL.h"
#include "platform/db/Database.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_eDocSetaChaveNFSe"));
    setWindowTitle(QStringLiteral("Informe Chave NFSe"));
    resize(460, 230);
    lbNFSe = new Label(Panel_Client, QStringLiteral("lbNFSe"), QStringLiteral("NFSe"));
    lbNFSe->setGeometry(16, 12, 200, 16);
    edNFSe = new Edit(Panel_Client, QStringLiteral("edNFSe"));
    edNFSe->setGeometry(16, 30, 140, 22);
    edNFSe->setEnabled(false);
    lbChave = new Label(Panel_Client, QStringLiteral("lbChave"), QStringLiteral("Informe Chave Consultada na Prefeitura"));
    lbChave->setGeometry(16, 60, 420, 16);
    edChave = new Edit(Panel_Client, QStringLiteral("edChave"));
    edChave->setGeometry(16, 78, 200, 22);
    edChave->SetCharCase(CharCase::Upper);
    lbObservacao = new Label(Panel_Client, QStringLiteral("lbObservacao"),
                             QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum "
                                            "motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas "
                                            "por um hifen, por exemplo: ABCD-XYZW"));
    lbObservacao->setWordWrap(true);
    lbObservacao->setGeometry(16, 108, 420, 64);
    SetFontColor(lbObservacao, QColor(Qt::red));
}

void TF_eDocSetaChaveNFSe::B_OKClick(QObject* sender) {
    const QString chave = edChave->Text(), rps = edNFSe->Text();
    if (chave.size() < 8 || rps.isEmpty()) {
        ShowMessage(QStringLiteral("Informe a chave!"));
        return;
    }
    const QString dsn = qEnvironmentVariable("VELMO_EDOC_NFSE_DSN").trimmed();
    if (dsn.isEmpty())
        throw rtl::Exception(QStringLiteral("A conexão com o banco do servidor de NFS-e não está configurada (VELMO_EDOC_NFSE_DSN)."));
    const QString sufixo = qEnvironmentVariableIsSet("VELMO_EDOC_NFSE_SUFIXO_PROTOCOLO")
                               ? qEnvironmentVariable("VELMO_EDOC_NFSE_SUFIXO_PROTOCOLO")
                               : QStringLiteral("_1_2705101");
    const QDate hoje = rtl::Now().date();
    long long linhas = 0;
    try {
        platform::db::Database Database1(QStringLiteral("EdocNFSe"));
        Database1.params = {QStringLiteral("CONNINFO=") + dsn};
        Database1.open();
        linhas = Database1
                     .exec(QString::fromUtf8(Upd_TspdNFSe_Chave_SQL),
                           {{"nprotocolo", chave + u'_' + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00") + sufixo},
                            {"dtautorizacao", hoje},
                            {"nnota", rps},
                            {"nrps", rps}})
                     .rowsAffected();
        Database1.close();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao aplicar a chave no banco do servidor de NFS-e!\r") + ExceptionMessage(e));
    }
    // Nothing matched: the RPS is not rejected (already applied) or the number is not the RPS's.
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Nenhuma RPS rejeitada com esse número."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    ShowMessage(QStringLiteral("Ok, chave aplicada!"));
    TFilter::B_OKClick(sender);
}

void RegistraSetaChaveNFSe() {
    ScreenDef def{QStringLiteral("TF_eDocSetaChaveNFSe"), [](Form* dono) { return Form::Create<TF_eDocSetaChaveNFSe>(dono); },
                  ModalRule::Modal, {}};
    def.Takes(std::function<void(Form&, const AberturaChaveNFSe&)>(
        [](Form& f, const AberturaChaveNFSe& a) { static_cast<TF_eDocSetaChaveNFSe&>(f).edNFSe->setText(a.rps); }));
    ScreenRegistry::Register(def);
}

}  // namespace edoc
