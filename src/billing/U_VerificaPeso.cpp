/*
 * Compares the net weight of a truck weighing with the weight of its loads and lets a permitted
 * user release a divergence with a written justification. TF_VerificaPeso shows figures from
 * datasets that its caller assigns and opens; its release button runs the credential check, tests
 * the permission, rereads the weights and fills dadosJustificativa before showing the
 * justification form. That form stores and commits the text, then mails the user's superiors, and
 * its mrOk is passed on as the result of the first form. With tipo 'T' the justification form
 * serves tare divergences instead and writes nothing to the database itself.
 */
#include "billing/U_VerificaPeso.h"

#include <QResizeEvent>

#include "billing/U_Faturamento_SQL.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/net/Net.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_VerificaPeso> F_VerificaPeso;
// This form and the next are created anew at each click on the release button and freed when that
// handler returns, so neither pointer is of use outside it.
platform::ui::GlobalForm<TF_Verifica_Senha> F_Verifica_Senha;
platform::ui::GlobalForm<TF_PesagemJustificativaDivergenciaCarregamento> F_PesagemJustificativaDivergenciaCarregamento;

namespace {

// A number as the database's TO_CHAR writes it with a mask of nines and an optional decimal
// sign: right-aligned in the mask's width plus one place for the sign, no leading zero before
// the decimal sign, "#" all over when the integer part does not fit.
QString numeroMascaraNoves(const Decimal& valor, int inteiros, int decimais) {
    // One place for the sign, the integer places and, with decimals, the decimal sign and its
    // digits: 5 and 0 give 6, 6 and 3 give 11.
    const int largura = 1 + inteiros + (decimais > 0 ? 1 + decimais : 0);
    // Rounding comes before the width test, because it can add a digit: 99999.5 with five places
    // and no decimals becomes 100000 and is shown as six "#".
    Decimal r = valor.roundHalfAwayFromZero(decimais);
    QString texto = r.abs().withScale(decimais).toString();
    QString parteInteira = texto.section(u'.', 0, 0);
    QString fracao = texto.section(u'.', 1, 1);
    if (parteInteira.size() > inteiros) return QString(largura, u'#');
    // Applies only with decimals: 0.25 in the 6 and 3 mask ends in ",250", while a zero without
    // decimals keeps its "0".
    if (decimais > 0 && parteInteira == QLatin1String("0")) parteInteira.clear();
    QString s = (r.isNegative() ? QStringLiteral("-") : QString()) + parteInteira;
    if (decimais > 0) s += u',' + fracao.left(decimais);
    return s.rightJustified(largura, u' ');
}

// The caption in every language, so the language switch at show keeps it.
void tituloLiberacaoPeso(Form* f, const QString& titulo) {
    f->setWindowTitle(titulo);
    f->AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
}

const char kMsgJustificativaCurta[] = "A justificativa deverá conter pelo menos 10 (Dez) caracteres!";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Credential check

TF_Verifica_Senha::TF_Verifica_Senha(Form* owner) : TF_Login_Confirmacao(owner) {
    setObjectName(QStringLiteral("F_Verifica_Senha"));
    tituloLiberacaoPeso(this, QStringLiteral("Login"));
    // Any activation handler set by the base form is dropped. The handlers assigned below take the
    // place of the base's, so each wrapper has to call the base method itself for its work to
    // happen.
    OnActivate = nullptr;
    OnShow = [this](QObject* s) { FormShowVerifica(s); };
    Usuario->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { UsuarioKeyDownVerifica(s, k, m); };
    B_OK->OnClick = [this](QObject* s) { B_OKClickVerifica(s); };
}

// The base's show step runs first, so the current user's name filled in here is what the clerk
// sees; it can be overwritten to release under another user.
void TF_Verifica_Senha::FormShowVerifica(QObject* sender) {
    FormShow(sender);
    Usuario->setText(velmo::RetornaUsuario());
    // Reset at each show: a dialog closed without a successful OK reads as not connected in
    // btnLiberarDivergenciaClick.
    Conectou = false;
}

void TF_Verifica_Senha::UsuarioKeyDownVerifica(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Zero marks the key as handled, so Enter only moves to the password field. Other keys go
        // to the base's handler.
        key = 0;
        SetActiveControl(Senha);
        return;
    }
    UsuarioKeyDown(sender, key, shift);
}

void TF_Verifica_Senha::B_OKClickVerifica(QObject* sender) {
    B_OKClick(sender);
    // Conectou and the base's conectou are two separate members that differ in case. The copy
    // comes after the base's check; if that check throws, it is skipped and Conectou keeps the
    // false set at show.
    Conectou = conectou;
}

// The flag encerra_item chooses which of two permission statements runs for the typed user. No
// row, a NULL or a value other than 1 counts as no permission. The release button of
// TF_VerificaPeso does not go through here but runs a statement of its own.
bool TF_Verifica_Senha::Usuario_Liberado() {
    Sql consulta(encerra_item
                     ? QString::fromUtf8(Q_EncerraItemExpedicao_SQL)
                     : QString::fromUtf8(Q_LiberaExpedicao_SQL));
    auto& q = consulta.Bind("usuario", Usuario->text()).Open();
    return !q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() == 1;
}

// ---------------------------------------------------------------------------------------------
// Justification

NotificacaoDivergencia ComporNotificacaoDivergencia(const TDadosJustificativa& d, const QDateTime& data) {
    // In this format "nn" stands for the minutes, as "mm" is already the month.
    const QString quando = rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data);
    QStringList linhas;
    NotificacaoDivergencia n;
    // 'T' is a tare divergence, with all weights in whole kilograms; any other value is composed
    // as the release of a load.
    if (d.tipo == u'T') {
        n.assunto = QStringLiteral("Divergência de Tara do caminhão ") + d.placa;
        linhas << QStringLiteral("Em ") + quando + QStringLiteral(" o usuário ") + d.usuario + QStringLiteral(", pesou o caminhão ") +
                      d.placa + QStringLiteral(" com diferença de tara referente a última pesagem.")
               << QString()
               << QStringLiteral("Tara Anterior:  ") + numeroMascaraNoves(d.pesagem1, 5, 0) + QStringLiteral(" kg ")
               << QStringLiteral("Data Pesagem:   ") + rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.ultimaPesagem)
               << QStringLiteral("Tara Atual:     ") + numeroMascaraNoves(d.pesagem2, 5, 0) + QStringLiteral(" kg ")
               << QStringLiteral("Diferença:      ") + numeroMascaraNoves(d.diferenca, 5, 0) + QStringLiteral(" kg ")
               << QStringLiteral("Limite Maior:   ") + numeroMascaraNoves(d.limiteMaior, 5, 0) + QStringLiteral(" kg ")
               << QStringLiteral("Limite Menor:   ") + numeroMascaraNoves(d.limiteMenor, 5, 0) + QStringLiteral(" kg ")
               << QString()
               << QStringLiteral("Justificativa da diferença: ") + d.strJustificativa
               << QString()
               << QStringLiteral("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                                 "\"Relatório de Divergências Tara de Caminhões\"");
    } else {
        // The scale's weight has no decimals and the load's has three, yet both masks give the
        // integer part seven places, so the units line up in a fixed-width font: 25430 gets two
        // leading blanks, and so does 25310,500.
        n.assunto = QStringLiteral("Liberação Romaneio ") + d.romaneio + QStringLiteral(" com divergência de peso");
        linhas << QStringLiteral("Em ") + quando + QStringLiteral(" o usuário ") + d.usuario +
                      QStringLiteral(", liberou para faturamento o romaneio ") + d.romaneio +
                      QStringLiteral(" que apresenta uma diferença de pesagem no Balanção de ") +
                      numeroMascaraNoves(d.diferenca, 6, 3) + QStringLiteral(" kg. ")
               << QString()
               << QStringLiteral("Peso Balanção:     ") + numeroMascaraNoves(d.pesagem1, 6, 0) + QStringLiteral(" kg ")
               << QStringLiteral("Peso Carregamento: ") + numeroMascaraNoves(d.pesagem2, 6, 3) + QStringLiteral(" kg ")
               << QString()
               << QStringLiteral("Justificativa da liberação: ") + d.strJustificativa
               << QString()
               << QStringLiteral("Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
                                 "\"Relatório de Divergências Balanção X Carregamento\"");
    }
    // Lines are separated by a bare carriage return, and the empty strings above become blank
    // lines.
    n.corpo = linhas.join(u'\r');
    return n;
}

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(Form* owner)
    : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_PesagemJustificativaDivergenciaCarregamento"));
    tituloLiberacaoPeso(this, QStringLiteral("Justificativa Diferença de Peso"));
    resize(640, 330);
    btnGravar = ToolBar1->AddButton(QStringLiteral("btnGravar"), QStringLiteral("&Gravar"), QStringLiteral("Gravar a justificativa"));
    pnlMensagemSuperior = new Panel(Panel_Client, QStringLiteral("pnlMensagemSuperior"));
    pnlMensagemSuperior->resize(width(), 30);
    Panel::SetAlign(pnlMensagemSuperior, Align::Top);
    pnlCabecalhos = new Panel(Panel_Client, QStringLiteral("pnlCabecalhos"));
    pnlCabecalhos->resize(width(), 24);
    Panel::SetAlign(pnlCabecalhos, Align::Top);
    pnlValores = new Panel(Panel_Client, QStringLiteral("pnlValores"));
    pnlValores->resize(width(), 28);
    Panel::SetAlign(pnlValores, Align::Top);
    // Headings and values are two rows of five panels, numbered 01 to 05 in their names. They get
    // no position here; AjustaPaineis gives them one. Index i of one row belongs to index i of the
    // other, which FormShow relies on.
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        pnlCol[size_t(i)] = new Panel(pnlCabecalhos, QStringLiteral("pnlCol") + n);
        pnlLin[size_t(i)] = new Panel(pnlValores, QStringLiteral("pnlLin") + n);
    }
    lblJustifique = new Label(Panel_Client, QStringLiteral("lblJustifique"), QStringLiteral("Justifique a diferença para continuar!"));
    lblJustifique->resize(width(), 20);
    Panel::SetAlign(lblJustifique, Align::Top);
    memoJustificativa = new Memo(Panel_Client, QStringLiteral("memoJustificativa"));
    memoJustificativa->setToolTip(QStringLiteral("Justificativa"));
    Panel::SetAlign(memoJustificativa, Align::Client);
    // The memo takes no more than the column holds.
    QObject::connect(memoJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        QString t = memoJustificativa->toPlainText();
        if (t.size() <= kTamanhoJustificativa) return;
        // Without the blocker setPlainText would raise textChanged again from within this handler.
        // It also puts the cursor at the start, hence the move to the end, so that typing goes on
        // where it was.
        QSignalBlocker b(memoJustificativa);
        memoJustificativa->setPlainText(t.left(kTamanhoJustificativa));
        memoJustificativa->moveCursor(QTextCursor::End);
    });
    btnGravar->OnClick = [this](QObject* s) { btnGravarClick(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

// The panels have computed positions and not an alignment, so they have to be laid out again
// whenever the form changes size.
void TF_PesagemJustificativaDivergenciaCarregamento::resizeEvent(QResizeEvent* e) {
    TF_Single_Form5::resizeEvent(e);
    AjustaPaineis();
}

// Lays out both rows over the width of their parent panels. All ten panels must exist, since each
// row's parent is taken from its first panel.
void TF_PesagemJustificativaDivergenciaCarregamento::AjustaPaineis() {
    for (auto* linha : {&pnlCol, &pnlLin}) {
        QWidget* dono = (*linha)[0]->parentWidget();
        const int largura = dono->width(), altura = dono->height();
        const int quinto = qRound(largura / 5.0);
        int x = 0;
        for (int i = 0; i < 5; ++i) {
            // The last column takes what rounding leaves over: at width 642 four columns get 128
            // and the fifth 130; at 643 four get 129 and the fifth 127. The lower bound of 0
            // matters at tiny widths: at 3, four columns of 1 already pass the edge.
            const int w = i < 4 ? quinto : std::max(0, largura - x);
            (*linha)[size_t(i)]->setGeometry(x, 0, w, altura);
            x += w;
        }
    }
}

// Reads dadosJustificativa, so the caller must fill it before showing the form; later changes to
// it do not reach the panels.
void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    AjustaPaineis();
    const auto& d = dadosJustificativa;
    pnlMensagemSuperior->SetCaption(d.strMensagem);
    QStringList titulos, valores;
    const QString kg = QStringLiteral(" Kg");
    const QString inteiro = QStringLiteral("###,###,##0");
    // Titles and values are paired by position, so both lists must keep the same order and hold
    // five entries each. A tare divergence shows whole kilograms throughout; otherwise the load's
    // weight and the difference have three decimals.
    if (d.tipo == u'T') {
        titulos = {QStringLiteral("Pesagem Anterior"), QStringLiteral("Pesagem Atual"), QStringLiteral("Diferença"),
                   QStringLiteral("Limite Maior"), QStringLiteral("Limite Menor")};
        for (const Decimal* v : {&d.pesagem1, &d.pesagem2, &d.diferenca, &d.limiteMaior, &d.limiteMenor})
            valores << rtl::FormatFloat(inteiro, *v) + kg;
    } else {
        const QString peso = QStringLiteral("###,###,##0.000");
        titulos = {QStringLiteral("Pesagem Caminhão"), QStringLiteral("Peso Carregamento"), QStringLiteral("Diferença"),
                   QStringLiteral("Limite Maior"), QStringLiteral("Limite Menor")};
        valores << rtl::FormatFloat(inteiro, d.pesagem1) + kg << rtl::FormatFloat(peso, d.pesagem2) + kg
                << rtl::FormatFloat(peso, d.diferenca) + kg << rtl::FormatFloat(inteiro, d.limiteMaior) + kg
                << rtl::FormatFloat(inteiro, d.limiteMenor) + kg;
    }
    for (int i = 0; i < 5; ++i) {
        pnlCol[size_t(i)]->SetCaption(titulos[i]);
        pnlLin[size_t(i)]->SetCaption(valores[i]);
    }
    SetActiveControl(memoJustificativa);
}

// Empties the panels and the memo but leaves dadosJustificativa alone, so the caller can still
// read the justification after the form has closed.
void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(QObject*, CloseAction&) {
    pnlMensagemSuperior->SetCaption(QString());
    for (int i = 0; i < 5; ++i) {
        pnlCol[size_t(i)]->SetCaption(QString());
        pnlLin[size_t(i)]->SetCaption(QString());
    }
    memoJustificativa->SetText(QString());
}

// Checks the text, stores it when a load is being released, sends the notice and closes with mrOk.
// Each failure before the notice ends in Abort, which leaves the form open with the text still in
// the memo.
void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(QObject*) {
    const QString texto = memoJustificativa->Text();
    // Blanks at either end do not count: a short word padded to ten characters with spaces is
    // turned down.
    if (rtl::Trim(texto).size() < 10) {
        MessageDlg(QString::fromUtf8(kMsgJustificativaCurta), MsgDlgType::mtWarning, mbOK);
        velmo::FocaControle(memoJustificativa);
        rtl::Abort();
    }
    auto& d = dadosJustificativa;
    if (d.tipo == u'T') {
        // For a tare divergence the text is only handed back through dadosJustificativa; storing
        // it is up to the caller.
        d.strJustificativa = rtl::Trim(texto);
    } else {
        try {
            // The row is found by idPesagem, and the text is bound as typed; the trimmed form goes
            // into the mail.
            Sql(QString::fromUtf8(Upd_LiberacaoPeso_SQL)).Bind("usuario", d.usuario).Bind("justificativa", texto)
                                   .Bind("id_pesagem", (long long)d.idPesagem).Exec();
            // The release is permanent before anyone is told of it.
            platform::db::Database::byName(QStringLiteral("Data_Base")).commitWork();
        } catch (const std::exception& e) {
            MessageDlg(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. \r") + QString::fromUtf8(e.what()),
                       MsgDlgType::mtError, mbOK);
            // Leaves before the notice and before mrOk, so a justification that was not stored is
            // neither announced nor reported as a release.
            rtl::Abort();
        }
    }
    // Comes after the commit and before the result. A mail error is shown as a warning inside the
    // call and does not come back, so the form still closes with mrOk.
    enviaNotificacao(texto);
    SetModalResult(mrOk);
    if (!Modal()) Close();
}

namespace {

// The company's mail password is stored enciphered with the installation's key (CriptografaTexto,
// mode "E", no key of its own). A value that does not decipher is never echoed back.
QString senhaContaFaturamento(const QString& gravada) {
    // The replacement exception carries a fixed text and ends in the handler of enviaNotificacao,
    // which shows it as a warning; a password that cannot be deciphered therefore costs the mail
    // and not the release.
    try {
        return velmo::CriptografaTexto(QStringLiteral("D"), gravada, QString());
    } catch (const std::exception&) {
        throw rtl::Exception(QStringLiteral("A senha da conta de e-mail de faturamento da empresa não está gravada criptografada. "
                                            "Grave-a novamente no cadastro da empresa."));
    }
}

}  // namespace

// Mails the justification from the company's billing account to the superiors of d.usuario. With
// no account row, no host, no sender address or no recipient it returns without a message, so a
// company that has not set up mail can still release.
void TF_PesagemJustificativaDivergenciaCarregamento::enviaNotificacao(const QString& texto) {
    auto& d = dadosJustificativa;
    try {
        Sql consulta(QString::fromUtf8(Q_ContaEmailEmpresa_SQL));
        auto& conta = consulta.Bind("codigo_empresa", (long long)d.codigoEmpresa).Open();
        if (conta.IsEmpty()) return;
        platform::net::SmtpAccount acc;
        acc.host = conta.FieldByName(QStringLiteral("SMTP")).AsString().trimmed();
        acc.address = conta.FieldByName(QStringLiteral("MAIL_FATURAMENTO_SAIDA")).AsString().trimmed();
        const QString senhaGravada = conta.FieldByName(QStringLiteral("SENHA_FATURAMENTO")).AsString();
        const long long porta = conta.FieldByName(QStringLiteral("PORTA")).AsInteger();
        // A port that is zero or negative falls back to 25, the standard SMTP port; 587, say, is
        // used as stored.
        acc.port = porta > 0 ? int(porta) : 25;
        acc.secure = conta.FieldByName(QStringLiteral("POSSUI_CONEXAO_SEGURA_SSL")).AsInteger() == 1;
        acc.authenticate = conta.FieldByName(QStringLiteral("UTILIZA_AUTENTICACAO_SERVIDOR")).AsInteger() == 1;
        if (acc.host.isEmpty() || acc.address.isEmpty()) return;
        // The password is deciphered only when the server asks for authentication and one is
        // stored, so a badly stored password does not stop mail through a server that needs none.
        if (acc.authenticate && !senhaGravada.isEmpty()) acc.password = senhaContaFaturamento(senhaGravada);

        Sql consultaDestinatarios(QString::fromUtf8(Q_EmailSuperiores_SQL));
        // The superiors are those of the user in dadosJustificativa, which for a load release is
        // the one who passed the credential check and not necessarily the one logged in.
        auto& destinatarios = consultaDestinatarios.Bind("usuario", d.usuario).Open();
        platform::net::MailMessage msg;
        for (destinatarios.First(); !destinatarios.Eof(); destinatarios.Next()) {
            const QString email = destinatarios.Fields(0).AsString().trimmed();
            // Recipients without an address are passed over; the mail goes to the rest in one
            // message.
            if (!email.isEmpty()) msg.to << email;
        }
        if (msg.to.isEmpty()) return;

        // Must precede the composition below, which takes the justification from d and not from
        // the parameter.
        d.strJustificativa = rtl::Trim(texto);
        NotificacaoDivergencia n = ComporNotificacaoDivergencia(d, velmo::RetornaDataServidor());
        msg.subject = n.assunto;
        msg.body = n.corpo;
        platform::net::sendMail(acc, msg);
    } catch (const rtl::EAbort&) {
        // Caught ahead of the general handler so that an abort goes on to the caller and is not
        // reported as a mail failure.
        throw;
    } catch (const std::exception& e) {
        // The release stands; the user learns that the superiors were not told.
        MessageDlg(QStringLiteral("A liberação foi gravada, mas o e-mail de aviso aos superiores não foi enviado:\r") +
                       QString::fromUtf8(e.what()),
                   MsgDlgType::mtWarning, mbOK);
    }
}

// ---------------------------------------------------------------------------------------------
// Weight verification

namespace {

// Display forms of the weighing fields when the dataset gives none.
QString formatoPadraoPeso(const QString& campo) {
    // The lookup is by exact, case-sensitive field name. A field in none of the four lists gets an
    // empty format, which textoCampoPesagem takes to mean plain text.
    static const QStringList tresCasas{"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO",
                                       "DIFERENCA_PESO_CAIXARIA", "DIFERENCA_PESO_TENDAL", "QUANTIDADE_PESO",
                                       "PESO_TOTAL_EXPEDIDO"};
    static const QStringList pequenosTresCasas{"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET", "PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"};
    static const QStringList inteiros{"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"};
    static const QStringList contagens{"QTDE_CAIXAS_ROMANEIO", "QUANTIDADE_EXPEDIDO"};
    if (tresCasas.contains(campo)) return QStringLiteral("###,###,##0.000");
    if (pequenosTresCasas.contains(campo)) return QStringLiteral("##,##0.000");
    if (inteiros.contains(campo)) return QStringLiteral("###,###,##0");
    if (contagens.contains(campo)) return QStringLiteral("##,##0");
    return {};
}

// Gives an empty text for a dataset that is null, closed or without rows, and for a field that is
// missing or NULL, so labels can be filled whatever the caller has assigned.
QString textoCampoPesagem(DataSet* ds, const QString& nome) {
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    platform::db::Field* f = ds->FindField(nome);
    if (!f || f->IsNull()) return {};
    // A format set on the field itself wins over the default for its name.
    QString formato = f->DisplayFormat.isEmpty() ? formatoPadraoPeso(f->FieldName()) : f->DisplayFormat;
    if (formato.isEmpty()) return f->AsString();
    return rtl::FormatFloat(formato, f->AsDecimal());
}

// The same tolerance as textoCampoPesagem, for calculation: where there is nothing to read the
// result is a default Decimal, so a missing dataset raises no error here.
Decimal decimalCampoPesagem(DataSet* ds, const QString& nome) {
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    platform::db::Field* f = ds->FindField(nome);
    return f ? f->AsDecimal() : Decimal();
}

}  // namespace

// Builds the groups of labels. The names given to campo double as dataset field names, and the
// group a label sits in decides which dataset fills it, so renaming one or moving it to another
// group changes what mostraValores shows.
TF_VerificaPeso::TF_VerificaPeso(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_VerificaPeso"));
    tituloLiberacaoPeso(this, QStringLiteral("Verificação de Pesos"));
    btnLiberarDivergencia = ToolBar1->AddButton(QStringLiteral("btnLiberarDivergencia"), QStringLiteral("Liberar Divergência"),
                                                QStringLiteral("Liberar Divergência"));
    btnLiberarDivergencia->resize(130, btnLiberarDivergencia->height());
    ToolBar1->PlaceInOrder();

    gbPesagem = new GroupBox(Panel_Client, QStringLiteral("gbPesagem"), QStringLiteral("Pesagem"));
    gbPesagem->setGeometry(8, 6, 620, 72);
    campo(gbPesagem, QStringLiteral("Pesagem"), QStringLiteral("PESAGEM"), 0, 0)->setMinimumWidth(280);
    campo(gbPesagem, QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO_PESAGEM"), 1, 0);
    campo(gbPesagem, QStringLiteral("Tara"), QStringLiteral("TARA_PESAGEM"), 1, 1);
    campo(gbPesagem, QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO_PESAGEM"), 1, 2);

    gbRomaneio = new GroupBox(Panel_Client, QStringLiteral("gbRomaneio"), QStringLiteral("Romaneio a Faturar"));
    gbRomaneio->setGeometry(8, 82, 620, 72);
    campo(gbRomaneio, QStringLiteral("Romaneio"), QStringLiteral("ROMANEIO"), 0, 0);
    campo(gbRomaneio, QStringLiteral("Peso Líquido"), QStringLiteral("PESO_LIQUIDO_ROMANEIO"), 0, 1);
    campo(gbRomaneio, QStringLiteral("Qtde. Caixas"), QStringLiteral("QTDE_CAIXAS_ROMANEIO"), 0, 2);
    campo(gbRomaneio, QStringLiteral("Peso Bruto"), QStringLiteral("PESO_BRUTO_ROMANEIO"), 1, 0);
    campo(gbRomaneio, QStringLiteral("Qtde. Ganchos"), QStringLiteral("QUANTIDADE_GANCHO"), 1, 1);
    campo(gbRomaneio, QStringLiteral("Qtde. Pallet"), QStringLiteral("QUANTIDADE_PALLET"), 1, 2);

    gbRomaneios = new GroupBox(Panel_Client, QStringLiteral("gbRomaneios"), QStringLiteral("Romaneios da Mesma Pesagem"));
    gbRomaneios->setGeometry(8, 158, 620, 72);
    campo(gbRomaneios, QStringLiteral("Peso Produtos"), QStringLiteral("QUANTIDADE_PESO"), 0, 0);
    campo(gbRomaneios, QStringLiteral("Peso Ganchos"), QStringLiteral("PESO_TOTAL_GANCHO"), 0, 1);
    campo(gbRomaneios, QStringLiteral("Qtde. Expedido"), QStringLiteral("QUANTIDADE_EXPEDIDO"), 0, 2);
    campo(gbRomaneios, QStringLiteral("Peso Pallets"), QStringLiteral("PESO_TOTAL_PALLET"), 1, 0);
    campo(gbRomaneios, QStringLiteral("Peso Total"), QStringLiteral("PESO_TOTAL_EXPEDIDO"), 1, 1);
    campo(gbRomaneios, QStringLiteral("Romaneios"), QStringLiteral("ROMANEIOS_PESAGEM"), 1, 2);

    gbDiferenca = new GroupBox(Panel_Client, QStringLiteral("gbDiferenca"), QStringLiteral("Diferença"));
    gbDiferenca->setGeometry(8, 234, 620, 56);
    lblFormulaDiferenca = new Label(gbDiferenca, QStringLiteral("lblFormulaDiferenca"),
                                    QStringLiteral("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)"));
    lblFormulaDiferenca->setGeometry(10, 24, 330, 18);
    lbl_dif_peso_bruto = new Label(gbDiferenca, QStringLiteral("lbl_dif_peso_bruto"));
    lbl_dif_peso_bruto->setGeometry(350, 22, 200, 22);
    QFont negrito = lbl_dif_peso_bruto->font();
    negrito.setBold(true);
    lbl_dif_peso_bruto->setFont(negrito);

    // Both difference groups are placed here one below the other, though only one is seen at a
    // time; FormShow picks it and closes the gap.
    gbDiferencaLocalEmbarque = new GroupBox(Panel_Client, QStringLiteral("gbDiferencaLocalEmbarque"), QStringLiteral("Diferença"));
    gbDiferencaLocalEmbarque->setGeometry(8, 294, 620, 56);
    // The weights leave room for their unit.
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Caixaria"), QStringLiteral("DIFERENCA_PESO_CAIXARIA"), 0, 0)->resize(90, 18);
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Tendal"), QStringLiteral("DIFERENCA_PESO_TENDAL"), 0, 1)->resize(90, 18);
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Total"), QStringLiteral("DIFERENCA_PESO"), 0, 2)->resize(90, 18);
    for (auto* grupo : {gbDiferencaLocalEmbarque})
        for (int c = 0; c < 3; ++c) {
            auto* kg = new Label(grupo, QString(), QStringLiteral("kg"));
            // The first value starts at 98 and, at the reduced width of 90, ends at 188, just
            // short of its unit at 190. At the usual width of 104 it would run into the unit.
            kg->setGeometry(10 + c * 205 + 180, 22, 20, 18);
        }
    resize(640, 37 + 360);
    // The height with both difference groups counted in. FormShow subtracts from this stored value
    // and not from the current height, so showing the form repeatedly does not shrink it further.
    alturaCheia_ = height();

    // Created with the form as its owner and given its statement once; the user name is set at
    // each click.
    Q_Funcionario = new Query(this);
    Q_Funcionario->SetSql(QString::fromUtf8(Q_LiberaCarregamentoDivergente_SQL));

    btnLiberarDivergencia->OnClick = [this](QObject* s) { btnLiberarDivergenciaClick(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

// Adds a title and value pair at a grid position and records the value label under its field name
// for mostraValores and Valor. Columns are 205 apart and rows 24: row 1, column 1 puts the title
// at 215, 44 and the value at 303, 44. The returned label lets the constructor adjust its width.
Label* TF_VerificaPeso::campo(GroupBox* grupo, const QString& titulo, const QString& nome, int linha, int coluna) {
    auto* t = new Label(grupo, QString(), titulo);
    t->setGeometry(10 + coluna * 205, 20 + linha * 24, 88, 18);
    auto* v = new Label(grupo, QStringLiteral("lbl") + nome);
    v->setGeometry(98 + coluna * 205, 20 + linha * 24, 104, 18);
    // The weighing's description and names that begin with ROMANEIO are texts and go to the left.
    // PESO_LIQUIDO_ROMANEIO only ends that way and is aligned right like the other figures.
    v->setAlignment(nome == QLatin1String("PESAGEM") || nome.startsWith(QLatin1String("ROMANEIO")) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                                                     : Qt::AlignRight | Qt::AlignVCenter);
    valores_.emplace_back(nome, v);
    return v;
}

// Gives the text on the label, formatted as displayed, and not the dataset's value. It is
// therefore empty before the first show, and also for an unknown name; case is ignored.
QString TF_VerificaPeso::Valor(const QString& nome) const {
    for (auto& [n, l] : valores_)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return l->text();
    return {};
}

void TF_VerificaPeso::mostraValores() {
    for (auto& [nome, label] : valores_) {
        // The loads of the weighing come from the weights dataset; the rest of the first groups
        // from the weighing dataset.
        if (nome == QLatin1String("ROMANEIOS_PESAGEM")) label->setText(textoCampoPesagem(Q_PesoRomaneios, QStringLiteral("ROMANEIO")));
        else if (label->parentWidget() == gbRomaneios) label->setText(textoCampoPesagem(Q_PesoRomaneios, nome));
        else label->setText(textoCampoPesagem(Q_Pesagem, nome));
    }
}

// Reads the datasets as they stand without opening them, so they must be open and positioned
// before the form is shown.
void TF_VerificaPeso::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    mostraValores();
    // Positive when the scale shows more than the loads account for: 25430 against 25310.5 gives
    // 119.5. The value is kept for the justification, which btnLiberarDivergenciaClick fills
    // later.
    diferenca_ = decimalCampoPesagem(Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM")) -
                 decimalCampoPesagem(Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
    lbl_dif_peso_bruto->setText(rtl::FormatFloat(QStringLiteral("###,###,##0.000"), diferenca_));
    // A 1 in this field selects the group that splits the difference into Caixaria, Tendal and
    // total; any other value, or no weighing, selects the single difference.
    const bool localEmbarque = decimalCampoPesagem(Q_Pesagem, QStringLiteral("PESAGEM_LOCAL_EMBARQUE")) == Decimal(1);
    GroupBox* escondido = localEmbarque ? gbDiferenca : gbDiferencaLocalEmbarque;
    GroupBox* mostrado = localEmbarque ? gbDiferencaLocalEmbarque : gbDiferenca;
    escondido->setVisible(false);
    mostrado->setVisible(true);
    // Whichever group is shown takes the upper position, and the form loses the height of the
    // hidden one: 397 less 56 leaves 341.
    mostrado->move(8, 234);
    resize(width(), alturaCheia_ - escondido->height());
}

// Closes two of the datasets that the caller supplied. As FormShow does not open them, they have
// to be opened again before the next show, or the labels come out blank.
void TF_VerificaPeso::FormClose(QObject*, CloseAction&) {
    if (Q_Pesagem) Q_Pesagem->Close();
    if (Q_PesoRomaneios) Q_PesoRomaneios->Close();
}

// Takes a release through its steps: credentials, permission, fresh weights, justification.
// Stopping at one of them returns with this form still open and no result set, so the user can try
// again.
void TF_VerificaPeso::btnLiberarDivergenciaClick(QObject*) {
    if (!btnLiberarDivergencia->isEnabled()) return;
    F_Verifica_Senha = Form::Create<TF_Verifica_Senha>(nullptr);
    // Frees the screen on every way out, including the early returns and exceptions. The pointer
    // is captured by value, so the cleanup does not depend on what the global holds by then.
    rtl::ScopeExit senha{[tela = F_Verifica_Senha.get()] {
        if (tela) tela->Free();
    }};
    F_Verifica_Senha->ShowModal();
    // The outcome is read from Conectou and not from the modal result.
    if (!F_Verifica_Senha->Conectou) return;
    const QString usuario = F_Verifica_Senha->Usuario->text();

    Q_Funcionario->Close();
    // The permission is tested for the user who signed in on the dialog, who may differ from the
    // one running the program. The query is closed first so that opening it runs the statement
    // with the new name.
    Q_Funcionario->ParamByName(QStringLiteral("USERNAME")).setAsString(usuario);
    Q_Funcionario->Open();
    // The order of the tests matters: the first field is looked at only once a row is known to
    // exist, and its number only once it is not NULL.
    if (Q_Funcionario->IsEmpty() || Q_Funcionario->Fields(0).IsNull() || Q_Funcionario->Fields(0).AsInteger() != 1) {
        MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"), MsgDlgType::mtWarning, mbOK);
        return;
    }

    // Closing and opening again rereads the loads and the fleet limits from the database, so
    // changes made since the form was shown are picked up. Datasets the caller did not assign are
    // skipped.
    for (DataSet* ds : {Q_PesoRomaneios, Q_PesoTipoFrota}) {
        if (!ds) continue;
        ds->Close();
        ds->Open();
    }

    F_PesagemJustificativaDivergenciaCarregamento = Form::Create<TF_PesagemJustificativaDivergenciaCarregamento>(nullptr);
    rtl::ScopeExit justificativa{[tela = F_PesagemJustificativaDivergenciaCarregamento.get()] {
        if (tela) tela->Free();
    }};
    // A reference into the new form: everything below must be set before ShowModal, as the form's
    // FormShow copies it into the panels.
    auto& d = F_PesagemJustificativaDivergenciaCarregamento->dadosJustificativa;
    d.codigoEmpresa = decimalCampoPesagem(Q_Pesagem, QStringLiteral("CODIGO_EMPRESA")).toInt64();
    // Any type but 'T' makes the justification form store the release under idPesagem and word its
    // texts for a load.
    d.tipo = u'P';
    d.idPesagem = decimalCampoPesagem(Q_Pesagem, QStringLiteral("ID_PESAGEM")).toInt64();
    d.pesagem1 = decimalCampoPesagem(Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM"));
    d.pesagem2 = decimalCampoPesagem(Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
    d.diferenca = diferenca_;
    // FieldByName is reached only with an open dataset that has a row; otherwise the notice names
    // no load.
    d.romaneio = (Q_PesoRomaneios && Q_PesoRomaneios->Active() && !Q_PesoRomaneios->IsEmpty())
                     ? Q_PesoRomaneios->FieldByName(QStringLiteral("ROMANEIO")).AsString()
                     : QString();
    const Decimal maiorFrota = decimalCampoPesagem(Q_PesoTipoFrota, QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO"));
    const Decimal menorFrota = decimalCampoPesagem(Q_PesoTipoFrota, QStringLiteral("PESO_MINIMO_FROTA_BALANCAO"));
    // The fleet's limits count only as a pair. With a maximum of 200 and a minimum of 0 both
    // limits come from the general parameters, so the two sources are not mixed.
    if (maiorFrota > Decimal(0) && menorFrota > Decimal(0)) {
        d.limiteMaior = maiorFrota;
        d.limiteMenor = menorFrota;
    } else {
        d.limiteMaior = decimalCampoPesagem(Q_Parametros, QStringLiteral("PESO_MAXIMO_BALANCAO"));
        d.limiteMenor = decimalCampoPesagem(Q_Parametros, QStringLiteral("PESO_MINIMO_BALANCAO"));
    }
    d.usuario = usuario;
    d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
    // Only a stored justification returns mrOk, and it is passed on to whoever opened this form.
    // Cancelling leaves this form open and the divergence unreleased.
    if (F_PesagemJustificativaDivergenciaCarregamento->ShowModal() == mrOk) {
        SetModalResult(mrOk);
        if (!Modal()) Close();
    }
}

}  // namespace billing
