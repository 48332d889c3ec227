#include "invoicing/U_eDocObservacao.h"

#include <QTextCursor>
#include <QVBoxLayout>

#include "invoicing/U_Cancela_Nota_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_eDocObservacao> F_eDocObservacao;

TF_eDocObservacao::TF_eDocObservacao(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_eDocObservacao"));
    setWindowTitle(QStringLiteral("Observações"));
    resize(520, 330);
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    auto* v = new QVBoxLayout(Panel_Client);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Observações"));
    v->addWidget(Label1);
    DBMemo1 = new DBMemo(Panel_Client, QStringLiteral("DBMemo1"), nullptr, QStringLiteral("OBSERVACOES"));
    v->addWidget(DBMemo1);
}

void TF_eDocObservacao::prc_set_situacaoDocumento(const QString& p_situacao) { situacao = p_situacao; }
void TF_eDocObservacao::prc_set_tipoObservacao(const QString& p_tipoObservacao) { tipoObservacao = p_tipoObservacao; }
void TF_eDocObservacao::prc_set_database(platform::db::Database* p_database) { database = p_database; }
void TF_eDocObservacao::prc_set_dsObservacoes(DataSource* p_dataSource) {
    dataSource = p_dataSource;
    DBMemo1->SetDataSource(p_dataSource);
}
void TF_eDocObservacao::prc_set_telaEdoc(edoc::IImplementsEdoc* p_telaEdoc) { telaEdoc = p_telaEdoc; }

void TF_eDocObservacao::abrir(const edoc::AberturaObservacao& a) {
    prc_set_situacaoDocumento(a.situacao);
    prc_set_tipoObservacao(a.tipo);
    prc_set_database(a.database);
    prc_set_dsObservacoes(a.dsObservacoes);
    prc_set_telaEdoc(a.telaEdoc);
}

void TF_eDocObservacao::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    DBMemo1->setReadOnly(situacao == QLatin1String("C"));
    DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::B_GravaClick(QObject*) {
    gravaObservacoes();
    Close();
}

void TF_eDocObservacao::gravaObservacoes() {
    if (!telaEdoc) return;
    if (tipoObservacao == QLatin1String("ne")) {
        if (auto* q = telaEdoc->selecionarNFe()) gravarObservacaoEntrada(*q);
    } else if (tipoObservacao == QLatin1String("ct")) {
        if (auto* q = telaEdoc->selecionarCTe()) gravarObservacaoCTe(*q);
    } else if (tipoObservacao == QLatin1String("mdf")) {
        gravarObservacaoMDFe();
    } else if (auto* q = telaEdoc->selecionarNFe()) {
        gravarObservacaoSaida(*q);
    }
}

void TF_eDocObservacao::gravarObservacaoSaida(platform::db::Query& Q_Notas) {
    grava(Q_Notas, Grava_Observacao_Saida_SQL, QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("NFe"));
}
void TF_eDocObservacao::gravarObservacaoEntrada(platform::db::Query& Q_Notas) {
    grava(Q_Notas, Grava_Observacao_Entrada_SQL, QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("NFe"));
}
void TF_eDocObservacao::gravarObservacaoCTe(platform::db::Query& Q_Notas) {
    grava(Q_Notas, Grava_Observacao_CTe_SQL, QStringLiteral("ID_CTE"), QStringLiteral("CTe"));
}

// A manifest's text goes back to the manifest whose row the dialog shows.
void TF_eDocObservacao::gravarObservacaoMDFe() {
    if (!database || !dataSource || !dataSource->DataSet() || !dataSource->DataSet()->Active() || dataSource->DataSet()->IsEmpty()) return;
    const QVariant manifesto = dataSource->DataSet()->FieldByName(QStringLiteral("CHAVE")).Value();
    const QString texto = DBMemo1->Text();
    try {
        platform::db::EmTransacao(*database, [&] {
            platform::db::Sql(QString::fromUtf8(Grava_Observacao_MDFe_SQL), database->databaseName())
                .Bind("observacoes", texto)
                .Bind("id_mdfe", manifesto)
                .Exec();
        });
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao gravar Observações!\n") + QString::fromUtf8(e.what()), MsgDlgType::mtError, mbOK);
    }
}

void TF_eDocObservacao::grava(platform::db::Query& Q_Notas, const char* sql, const QString& chave, const QString& documento) {
    if (!database) return;
    if (Q_Notas.RecordCount() > 1 &&
        MessageBox(QStringLiteral("Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas %1´s "
                                  "selecionadas.\nCofirma a operação?")
                       .arg(documento),
                   QStringLiteral("Atenção"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    const QString texto = DBMemo1->Text();
    const QString campo = chave.toLower();
    try {
        platform::db::EmTransacao(*database, [&] {
            const platform::db::Bookmark volta = Q_Notas.GetBookmark();
            for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next())
                platform::db::Sql(QString::fromUtf8(sql), database->databaseName())
                    .Bind("observacoes", texto)
                    .Bind(campo, Q_Notas.FieldByName(chave).Value())
                    .Exec();
            if (Q_Notas.BookmarkValid(volta)) Q_Notas.GotoBookmark(volta);
        });
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao gravar Observações!\n") + QString::fromUtf8(e.what()), MsgDlgType::mtError, mbOK);
    }
}

void RegistraEDocObservacao() {
    ScreenDef def{QStringLiteral("TF_eDocObservacao"), [](Form* dono) { return static_cast<Form*>(Form::Create<TF_eDocObservacao>(dono)); },
                  ModalRule::Modal, {}};
    def.Takes<edoc::AberturaObservacao, TF_eDocObservacao>(&TF_eDocObservacao::abrir);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace invoicing
