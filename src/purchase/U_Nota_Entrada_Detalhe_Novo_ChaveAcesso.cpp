// The access-key panel of a new purchase note: the supplier's NF-e asked of the
// supplier-document status service as the key edit is left, the XML server asked to synchronise
// the company's received documents when the service does not know the key yet, and the result
// kept for the header's save, which refuses a note whose document is not authorised.
#include <QApplication>
#include <QHBoxLayout>

#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocServidor.h"
#include "frame/U_Marcadores.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ChaveAcessoNotaEntrada.h"
#include "purchase/ChaveAcessoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "soap/WS_MDE/WS_MDE.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {

QString textoChave(const char* t) { return QString::fromUtf8(t); }

const QColor kVermelho(Qt::red), kPreto(Qt::black);

}  // namespace

bool ConsultaChaveAcessoAtiva(const QString& modeloDocumento, const QVariant& codigoEmpresa) {
    // 55 is the model code of the NF-e. Any other model is answered without asking the database.
    if (modeloDocumento.trimmed() != QLatin1String("55")) return false;
    // A missing or null result converts to 0, which leaves the consultation off for that company.
    return Sql(ConsultaChaveAcessoSefaz_SQL, {{"CODIGO_EMPRESA", codigoEmpresa}}).Value().toInt() > 0;
}

// Gives the search period as text. Issue on the 10th and entry on the 20th of a month give 10 to
// 20. With the entry alone, the period is the 15 days up to it, so 5 to 20. Without an entry date
// it is the last 15 days up to today, and the issue date is not used.
PeriodoConsulta PeriodoConsultaChave(const QDate& emissao, const QDate& entrada) {
    const QDate fim = entrada.isValid() ? entrada : rtl::Now().date();
    const QDate inicio = emissao.isValid() && entrada.isValid() ? emissao : fim.addDays(-15);
    // The capital MM matters: in a Qt format string, small mm stands for minutes.
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return {inicio.toString(formato), fim.toString(formato)};
}

// Builds the panel hidden, with its buttons, result markers and message label. It sets no
// handlers; ligaChaveAcesso does that.
void TF_Nota_Entrada_Detalhe_Novo::montaPainelChaveAcesso(QWidget* pai) {
    PnConsultaChaveAcesso = new Panel(pai, QStringLiteral("PnConsultaChaveAcesso"));
    auto* h = new QHBoxLayout(PnConsultaChaveAcesso);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // Each row holds the address of the member that receives its button, so one loop can both
    // create the buttons and fill the members.
    const struct {
        SpeedButton** botao;
        const char *nome, *rotulo, *dica;
    } botoes[] = {
        {&SBConsultaSEFAZ, "SBConsultaSEFAZ", "Consultar", "Consultar situação da Nota na SEFAZ."},
        {&SBSinconizaSEFAZ, "SBSinconizaSEFAZ", "Sincronizar", "Sincronizar com SEFAZ."},
        {&SBResultadoSefazOk, "SBResultadoSefazOk", "OK", ""},
        {&SBResultadoSefazErro, "SBResultadoSefazErro", "Erro", ""},
    };
    for (const auto& b : botoes) {
        *b.botao = new SpeedButton(PnConsultaChaveAcesso, QString::fromLatin1(b.nome), textoChave(b.rotulo));
        (*b.botao)->setToolTip(textoChave(b.dica));
        h->addWidget(*b.botao);
    }
    // The markers: green for an authorised document, red for anything else.
    const auto marcador = [](SpeedButton* m, const char* cor) {
        m->setStyleSheet(QStringLiteral("QToolButton { color: white; background-color: %1; border-radius: 3px; padding: 1px 6px; }")
                             .arg(QLatin1String(cor)));
        // The markers only show a result, so they are kept out of the keyboard's tab order.
        m->setFocusPolicy(Qt::NoFocus);
        m->setVisible(false);
    };
    marcador(SBResultadoSefazOk, "#00a000");
    marcador(SBResultadoSefazErro, "#d00000");
    LblResultadoSefaz = new Label(PnConsultaChaveAcesso, QStringLiteral("LblResultadoSefaz"), QString());
    // Needed for a background colour set on the label to be painted; a plain label lets its parent
    // show through.
    LblResultadoSefaz->setAutoFillBackground(true);
    LblResultadoSefaz->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    LblResultadoSefaz->setWordWrap(true);
    LblResultadoSefaz->setVisible(false);
    // With a stretch of 10 against the 1 of the spacer below, a visible label takes nearly all the
    // spare width.
    h->addWidget(LblResultadoSefaz, 10);
    // The buttons stay together at the left while the label is hidden.
    h->addStretch(1);
    PnConsultaChaveAcesso->setVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::ligaChaveAcesso() {
    TimerSefaz->OnTimer = [this](QObject* s) { TimerSefazTimer(s); };
    SBConsultaSEFAZ->OnClick = [this](QObject* s) { SBConsultaSEFAZClick(s); };
    SBSinconizaSEFAZ->OnClick = [this](QObject* s) { SBSinconizaSEFAZClick(s); };
    // The exit goes through a callable member, so other code can start the same check without the
    // focus moving. The edit's handler looks the member up at each exit.
    DBEdit_ChaveAcessoNFeExit = [this] { DBEdit_ChaveAcessoNFeSaida(); };
    DBEdit_ChaveAcessoNFe->OnExit = [this](QObject*) { DBEdit_ChaveAcessoNFeExit(); };
}

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoAtiva() {
    // The namespace has to be written out: inside the class the bare name finds this method, which
    // takes no arguments, and hides the free function.
    return purchase::ConsultaChaveAcessoAtiva(Campo("CODIGO_MODELO_DOCUMENTO").AsString(), Campo("CODIGO_EMPRESA").Value());
}

// Resets the message and decides whether the panel applies to the current note. The timer is
// stopped first and runs again only if the panel is shown.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaPainelChaveAcesso() {
    LblResultadoSefaz->setVisible(false);
    LblResultadoSefaz->setText(QString());
    TimerSefaz->SetEnabled(false);
    // The table is tested before any field is read, and the check that may query the database
    // comes last, so it runs only when all the others hold.
    const bool mostra = MainTable && MainTable->Active() && DBEdit_ChaveAcessoNFe->isEnabled() && auxT == 0 &&
                        Campo("IMPORTADA").AsInteger() == 0 && ConsultaChaveAcessoAtiva();
    PnConsultaChaveAcesso->setVisible(mostra);
    if (mostra) TimerSefaz->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeSaida() {
    if (Campo("CHAVE_ACESSO_NFE").AsString().trimmed().isEmpty() || Campo("IMPORTADA").AsInteger() != 0) {
        // With no key to check, or an imported note, the result of an earlier key is withdrawn, so
        // it does not stand in the way of the save.
        ErroChaveAcessoSefaz = QStringLiteral("N");
        return;
    }
    SBConsultaSEFAZ->setEnabled(true);
    SBSinconizaSEFAZ->setEnabled(true);
    AtualizaPainelChaveAcesso();
    const QString digitada = DBEdit_ChaveAcessoNFe->text();
    // Leaving the edit without changing the key does not ask the service again. isHidden looks at
    // the panel's own flag, so a parent that is not shown at the moment makes no difference.
    if (!PnConsultaChaveAcesso->isHidden() && digitada != v_ChaveAcessoNfe) {
        // A new key gets its own automatic synchronisation; 0 means none has been made for it yet.
        SincronizaTecnoSpeed = 0;
        ConsultaSituacaoChaveAcesso();
    }
    // Stored after the consultation on purpose: if that throws, for instance because the server is
    // not configured, the key is not remembered and the next exit tries again.
    v_ChaveAcessoNfe = digitada;
}

void TF_Nota_Entrada_Detalhe_Novo::mostraResultadoSefaz(const QString& texto, const QColor& cor) {
    SetFontColor(LblResultadoSefaz, cor);
    LblResultadoSefaz->setText(texto);
    LblResultadoSefaz->setVisible(true);
}

// Clears what is displayed and nothing else. ErroChaveAcessoSefaz keeps the last result until a
// new consultation or synchronisation replaces it.
void TF_Nota_Entrada_Detalhe_Novo::limpaResultadoSefaz() {
    SBResultadoSefazOk->setVisible(false);
    SBResultadoSefazErro->setVisible(false);
    LblResultadoSefaz->setVisible(false);
    LblResultadoSefaz->setText(QString());
}

// Each button does what its hint says.
void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(QObject*) {
    limpaResultadoSefaz();
    // Works with SincronizaTecnoSpeed as it stands, so at 0 a key the service does not know leads
    // on to a synchronisation.
    ConsultaSituacaoChaveAcesso();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(QObject*) {
    limpaResultadoSefaz();
    SincronizaDocumentosSefaz();
}

// Takes the message away once its time is over and sets the text colour back to black. The green
// or red marker stays, so the result itself can still be seen.
void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(QObject*) {
    if (LblResultadoSefaz->isHidden()) return;
    LblResultadoSefaz->setText(QString());
    LblResultadoSefaz->setVisible(false);
    SetFontColor(LblResultadoSefaz, kPreto);
}

// Reads the company's server settings again at each call and prepares the client with them,
// throwing when they are incomplete or refused. On success Q_ParametrosEDoc stays open, and the
// consultation reads the group and the CNPJ from it afterwards.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraServidorXml() {
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->SetSql(QString::fromUtf8(Q_ParametrosEDoc_ChaveAcesso_SQL));
    Q_ParametrosEDoc->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
    Q_ParametrosEDoc->Open();
    const bool vazio = Q_ParametrosEDoc->IsEmpty();
    const auto campo = [&](const char* nome) { return Q_ParametrosEDoc->FieldByName(QString::fromLatin1(nome)).AsString(); };
    // With no settings row, each setting counts as missing, and the test for an empty result comes
    // first so that no field is read without a row.
    const auto falta = [&](const char* nome) { return vazio || Q_ParametrosEDoc->FieldByName(QString::fromLatin1(nome)).IsNull(); };
    const struct {
        const char *coluna, *texto;
    } exigidos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},       {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"},     {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    bool completo = true;
    for (const auto& e : exigidos)
        if (falta(e.coluna)) {
            SetColor(LblResultadoSefaz, kVermelho);
            LblResultadoSefaz->setText(textoChave(e.texto));
            completo = false;
        }
    if (!falta("EDOC_DELIMITADOR")) {
        SetColor(LblResultadoSefaz, clBtnFace());
        LblResultadoSefaz->setText(QString());
    }
    const QString cnpj = vazio ? QString() : campo("CNPJ");
    if (!completo) {
        // Drops the client and the address together, so a login loaded for an earlier company is
        // not used after this failure.
        servidorXml_.reset();
        ServerURL.clear();
        throw rtl::Exception(textoChave("Atenção! Host não configurado para CNPJ ") + cnpj);
    }
    // The client is made once and kept between calls; only its login is loaded anew, which covers
    // a change of company on the same screen.
    if (!servidorXml_) servidorXml_ = std::make_shared<edoc::TClienteServidorEdoc>(this);
    // The host may carry its scheme ("https://"); plain http otherwise.
    const QString erro = servidorXml_->carregarLogin(campo("XML_HOST"), campo("XML_PORTA"), cnpj, campo("XML_GRUPO"), campo("XML_USUARIO"),
                                                     campo("XML_SENHA"));
    // The login reports a problem as text, and an empty text means it was accepted.
    if (!erro.isEmpty()) {
        ServerURL.clear();
        throw rtl::Exception(erro);
    }
    // The delimiter is needed later, when the synchronisation's answer is taken apart.
    servidorXml_->delimitador = campo("EDOC_DELIMITADOR");
    ServerURL = servidorXml_->ServerURL;
}

// Asks the service for the key and turns the answer into marker, message and ErroChaveAcessoSefaz.
// An unknown key leads to one synchronisation, which may call this method again.
void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoChaveAcesso() {
    // 1., 8.
    TimerSefaz->SetEnabled(false);
    velmo::CursorAmpulheta ampulheta;
    // Restarts the timer on each way out, early returns and exceptions included, so that messages
    // shown here still disappear.
    rtl::ScopeExit religa([this] { TimerSefaz->SetEnabled(true); });
    // 2.
    const QString chave = Campo("CHAVE_ACESSO_NFE").AsString().trimmed();
    if (chave.isEmpty()) return;
    // Nothing but a key of 44 digits enters the service's filter.
    if (!ChaveAcessoConsultavel(chave)) {
        SBResultadoSefazOk->setVisible(false);
        SBResultadoSefazErro->setVisible(true);
        mostraResultadoSefaz(textoChave("Chave de acesso inválida: informe os 44 dígitos da chave."), kVermelho);
        return;
    }
    // 3.
    ConfiguraServidorXml();
    auto servico = soap::ws_mde::GetIKorvid();
    // 4.
    const PeriodoConsulta periodo =
        PeriodoConsultaChave(Campo("DATA_EMISSAO").AsDateTime().date(), Campo("DATA_ENTRADA").AsDateTime().date());
    // 5.
    const auto notas = servico->ConsultaNotasDestinadas(Q_ParametrosEDoc->FieldByName(QStringLiteral("XML_GRUPO")).AsString(),
                                                        Q_ParametrosEDoc->FieldByName(QStringLiteral("CNPJ")).AsString(), periodo.inicio,
                                                        periodo.fim, 50, QStringLiteral(" chave like '") + chave + u'\'');
    // 6.
    bool achou = false;
    for (const auto& nota : notas) {
        // The service filters with "like", so each row is compared again with the full key, and
        // rows of other documents are passed over.
        if (nota.get(u"chave").toString().trimmed() != chave) continue;
        achou = true;
        // Anything but AUTORIZADA is refused, an empty situation included. The loop does not stop
        // at a match, so if the key comes in several rows the last one sets the stored result.
        const QString situacao = nota.get(u"situacao").toString().trimmed();
        if (situacao == QLatin1String("AUTORIZADA")) {
            LblResultadoSefaz->setVisible(false);
            SBResultadoSefazOk->setVisible(true);
            SBResultadoSefazErro->setVisible(false);
            ErroChaveAcessoSefaz = QStringLiteral("N");
        } else {
            SBResultadoSefazOk->setVisible(false);
            SBResultadoSefazErro->setVisible(true);
            mostraResultadoSefaz(textoChave("Nota Cancelada na SEFAZ!"), kVermelho);
            // An empty situation would leave the stored reason blank, so a fixed text takes its
            // place.
            ErroChaveAcessoSefaz = situacao.isEmpty() ? textoChave("NÃO LOCALIZADA") : situacao;
            MessageDlg(textoChave("Não é permitido gravar essa Nota pois ela se encontra ") + situacao +
                           textoChave(" na SEFAZ! Por favor, verifique!"),
                       MsgDlgType::mtError, mbOK);
        }
    }
    // A key that was found, authorised or not, needs no synchronisation.
    if (achou) return;
    // 7.
    if (SincronizaTecnoSpeed == 0) {
        SincronizaDocumentosSefaz();
        return;
    }
    SBResultadoSefazOk->setVisible(false);
    SBResultadoSefazErro->setVisible(true);
    mostraResultadoSefaz(textoChave("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"), kVermelho);
    ErroChaveAcessoSefaz = textoChave("NÃO LOCALIZADA");
    // Set back so that a later consultation may synchronise once more.
    SincronizaTecnoSpeed = 0;
    MessageDlg(textoChave("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                          "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                          "\"Sincronizar com SEFAZ\" e repita a operação! "),
               MsgDlgType::mtError, mbOK);
}

// Asks the XML server to fetch the company's received documents, shows its answer and, if the
// answer calls for it, consults the key again.
void TF_Nota_Entrada_Detalhe_Novo::SincronizaDocumentosSefaz() {
    rtl::ScopeExit religa([this] { TimerSefaz->SetEnabled(true); });
    // 1.
    SBResultadoSefazOk->setVisible(false);
    SBResultadoSefazErro->setVisible(false);
    TimerSefaz->SetEnabled(false);
    // Made visible before the settings are read, so the user can see any text that step writes to
    // the label.
    LblResultadoSefaz->setVisible(true);
    ConfiguraServidorXml();
    // Assumes the worst before the request is sent. If the request fails, or no new consultation
    // follows, the stored result still says the document was not located; only a consultation that
    // finds it authorised changes this to "N".
    ErroChaveAcessoSefaz = textoChave("NÃO LOCALIZADA");
    mostraResultadoSefaz(textoChave("Enviando solicitação a Sefaz...(esse processo demora um pouco)"), kPreto);
    // Paints at once. The request below blocks until the answer is there, so an ordinary update
    // would show the text only afterwards.
    LblResultadoSefaz->repaint();
    // 2.
    QString resposta;
    {
        // The inner block ends the hourglass as soon as the answer arrives, before the outcome is
        // shown.
        velmo::CursorAmpulheta ampulheta;
        resposta = servidorXml_->post(QStringLiteral("/VoruzizEROVad/nfe/envia"),
                                      {QStringLiteral("arquivo=") + edoc::TClienteServidorEdoc::codifica(QStringLiteral("Documento=dfe"))});
    }
    // Set only after the request has returned; one that throws leaves the flag as it was, so the
    // attempt does not count.
    SincronizaTecnoSpeed = 1;
    // 3. The label is emptied and painted before the outcome, so the clerk sees it change.
    const ResultadoSincronizacao r = InterpretaSincronizacao(resposta, servidorXml_->delimitador);
    LblResultadoSefaz->setText(QString());
    rtl::Sleep(300);
    LblResultadoSefaz->repaint();
    mostraResultadoSefaz(r.texto, r.cor == ResultadoSincronizacao::Cor::Azul ? QColor(Qt::blue) : kVermelho);
    // Only the error marker can be lit here. The green one needs an authorised document, which
    // just the consultation can establish.
    if (r.erro) {
        SBResultadoSefazErro->setVisible(true);
        SBResultadoSefazOk->setVisible(false);
    }
    // Comes last because the consultation replaces the message and the markers set above. With the
    // flag at 1 it cannot start another synchronisation for a key that is still unknown.
    if (r.consultaDeNovo) ConsultaSituacaoChaveAcesso();
}

}  // namespace purchase
