/*
 * Looks up a company's state tax registration by CNPJ and lets the user choose between the
 * registered address and the one its postal code gives. ConsultaCNPJ takes the answer from the
 * day's cache or from the company's messenger, reads it into XMLCadastro and returns 0 for
 * enabled, 1 for not enabled and -1 for no usable registration. It also works with the form
 * hidden. On the form, cxButton1Click runs it, adds the postal-code check with results 3 and 9,
 * and opens the address panel; b_confirmarClick then writes the chosen address into XMLCadastro,
 * where the caller finds it.
 */
#include "billing/U_SEFAZ.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>

#include "billing/U_CEP.h"
#include "billing/U_SEFAZ_Retorno.h"
#include "billing/U_SEFAZ_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/net/Net.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Sql;

// The postal-code lookup of the library by default.
std::function<EnderecoCep(const QString&)> TF_SEFAZ::ConsultaCep = [](const QString& cep) {
    // The form may be gone by the time the guard runs; QPointer is null in that case and Free is
    // skipped.
    QPointer<TF_CEP> consulta(platform::ui::Form::Create<TF_CEP>(nullptr));
    rtl::ScopeExit libera{[&consulta] {
        if (consulta) consulta->Free();
    }};
    EnderecoCep e;
    e.resultado = consulta->Consulta(cep);
    // The address is copied just for result 0. For other results the fields stay empty, and
    // cxButton1Click decides by the number alone: -1 is an unknown code, anything else a failed
    // service.
    if (e.resultado == 0) {
        e.logradouro = consulta->Dados.Endereco;
        e.bairro = consulta->Dados.Bairro;
        e.cidade = consulta->Dados.Municipio;
        e.uf = consulta->Dados.UF;
    }
    return e;
};

namespace {

// The two statuses that carry registrations: one, or several. With any other status ConsultaCNPJ
// returns -1.
const QLatin1String kStatusUm("111");
const QLatin1String kStatusVarios("112");

// A variable that is missing, not a number, zero or negative falls back to 12 seconds: "3000"
// gives 3000, while "0" and "abc" give 12000.
int timeoutMs() {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("VELMO_EDOC_TIMEOUT_MS", &ok);
    return ok && v > 0 ? v : 12000;
}

// Expects digits alone: "01310100" becomes "01310-100". Text shorter than six characters is
// returned as it is, since nothing would follow the hyphen.
QString comHifen(const QString& cep) { return cep.isEmpty() || cep.size() < 6 ? cep : cep.left(5) + u'-' + cep.mid(5); }

// Given to the answer's reader as a callback to turn a municipality code into a name. A code that
// is empty, holds a non-digit or is longer than seven digits gives an empty name without asking
// the database.
QString cidadeDoCodigo(const QString& cMun, const QString& uf) {
    if (cMun.isEmpty() || sefaz::SoDigitos(cMun) != cMun || cMun.size() > 7) return {};
    return Sql(QString::fromUtf8(kSefaz_Cidade)).Bind("IBGE", cMun).Bind("UF", uf).Text();
}

}  // namespace

TF_SEFAZ::TF_SEFAZ(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(QStringLiteral("Consulta Cadastro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(520, 260);
    LTipoDocumento = new Label(this, QStringLiteral("LTipoDocumento"));
    LTipoDocumento->setGeometry(12, 12, 60, 16);
    edDocumento = new Edit(this, QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    edDocumento->setGeometry(76, 8, 170, 22);
    cmbUF = new ComboBox(this, QStringLiteral("cmbUF"));
    cmbUF->SetItems({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                     "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
    cmbUF->setEditable(false);
    cmbUF->setGeometry(256, 8, 60, 22);
    cxButton1 = new Button(this, QStringLiteral("cxButton1"), QStringLiteral("&Prosseguir"));
    cxButton1->setGeometry(326, 6, 90, 26);
    b_confirmar = new Button(this, QStringLiteral("b_confirmar"), QStringLiteral("C&onfirmar"));
    b_confirmar->setGeometry(422, 6, 90, 26);
    // Stays off until a query has produced a registration to confirm.
    b_confirmar->setEnabled(false);
    LProgresso = new Label(this, QStringLiteral("LProgresso"),
                           QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    LProgresso->setGeometry(12, 40, 500, 32);
    LProgresso->setWordWrap(true);
    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 80, 520, 180);
    L_nome = new Label(Panel1, QStringLiteral("L_nome"));
    L_nome->setGeometry(12, 8, 496, 18);
    R_endereco1 = new QRadioButton(Panel1);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco1->setGeometry(12, 36, 496, 22);
    R_endereco1->setChecked(true);
    R_endereco2 = new QRadioButton(Panel1);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    R_endereco2->setGeometry(12, 64, 496, 22);
    L_cep = new Label(Panel1, QStringLiteral("L_cep"));
    L_cep->setGeometry(12, 96, 200, 18);
    // Taken after the resize above and with the panel's space included; FormShow and
    // cxButton1Click fold and unfold the window from this value.
    v_Height = height();

    OnShow = [this](QObject* s) { FormShow(s); };
    cxButton1->OnClick = [this](QObject* s) { cxButton1Click(s); };
    b_confirmar->OnClick = [this](QObject* s) { b_confirmarClick(s); };
}

TF_SEFAZ::~TF_SEFAZ() = default;

QString TF_SEFAZ::NomeDocumento() const {
    switch (TipoDocumento) {
    case TTipoDocumentoConsulta::tdCNPJ: return QStringLiteral("CNPJ");
    case TTipoDocumentoConsulta::tdIE: return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF: return QStringLiteral("CPF");
    }
    return {};
}

QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) { return sefaz::ValorTag(sTag, sXML); }

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

// Drops the previous registration, so that a query which fails cannot leave the last company's
// address behind.
void TF_SEFAZ::Inicializa(double codigoEmpresa) {
    CodigoEmpresa = codigoEmpresa;
    XMLCadastro = TXMLCadastro{};
    Resultado = -1;
}

// Pending events are run so that the label is painted before a blocking request starts. With the
// form hidden there is nothing to paint, and the caller's event loop is left alone.
void TF_SEFAZ::progresso(const QString& texto) {
    LProgresso->setText(texto);
    if (isVisible()) QApplication::processEvents();
}

// The answer for the CNPJ and state: the day's cached one, or a fresh one (`nova`). Empty when the
// company's messenger cannot ask.
QString TF_SEFAZ::buscaResposta(const QString& cnpj, const QString& uf, TXMLCadastro& lido, bool& nova) {
    nova = false;
    Sql parametros(QString::fromUtf8(kSefaz_Parametros));
    auto& p = parametros.Bind("EMPRESA", CodigoEmpresa).Open();
    if (p.IsEmpty()) {
        lido.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return {};
    }
    const QString cnpjEmpresa = p.FieldByName(QStringLiteral("CGC")).AsString();
    const QString host = p.FieldByName(QStringLiteral("EDOC_HOST")).AsString().trimmed();
    const QString porta = p.FieldByName(QStringLiteral("EDOC_PORTA")).AsString();
    const QString grupo = p.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString();
    const QString mensageiro = p.FieldByName(QStringLiteral("MENSAGEIRO")).AsString();
    // A host that begins with "http" in any letter case keeps its own scheme, which also covers
    // https; otherwise plain http is put in front. The port is added either way.
    const QString base = (host.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? host : QStringLiteral("http://") + host) +
                         u':' + porta;

    // The cache is asked before the messenger type is tested, so a cached answer serves even a
    // company whose messenger is 'N'. A cached text without cStat counts as absent.
    const QString cache = Sql(QString::fromUtf8(kSefaz_CacheLe)).Bind("CNPJ", cnpj).Bind("UF", uf).Text();
    if (!sefaz::ValorTag(QStringLiteral("cStat"), cache).isEmpty()) return cache;

    // The empty answer is no exception: the reason travels in MotivoRetorno and the missing status
    // makes ConsultaCNPJ return -1.
    if (mensageiro == QLatin1String("N")) {
        lido.MotivoRetorno = QStringLiteral("Consulta de cadastro pelo componente fiscal não disponível nesta versão.");
        return {};
    }
    platform::net::HttpRequest rq;
    rq.url = base + QStringLiteral("/VoruzizEROVad/nfe/conscad?grupo=") + platform::net::urlEncode(grupo) +
             QStringLiteral("&cnpj=") + platform::net::urlEncode(cnpjEmpresa) + QStringLiteral("&CNPJConsCad=") +
             platform::net::urlEncode(cnpj) + QStringLiteral("&UF=") + platform::net::urlEncode(uf);
    rq.timeoutMs = timeoutMs();
    // Keeps the time allowed for connecting within the total: with a total of 3000 ms, a connect
    // limit of 5000 is cut to 3000.
    rq.connectTimeoutMs = std::min(rq.connectTimeoutMs, rq.timeoutMs);
    // Just type 'M' gets extra headers, with user and password joined by a colon and
    // Base64-encoded as HTTP Basic authentication requires.
    if (mensageiro == QLatin1String("M")) {
        const QByteArray conta = (p.FieldByName(QStringLiteral("EDOC_USUARIO")).AsString() + u':' +
                                  p.FieldByName(QStringLiteral("EDOC_SENHA")).AsString()).toUtf8();
        rq.headers = {{"encode", "true"}, {"cnpj", cnpjEmpresa.toUtf8()}, {"grupo", grupo.toUtf8()},
                      {"Authorization", "Basic " + conta.toBase64()}};
    }
    // Tells leRetorno that the text came over the network, so a cached answer is not written back
    // to the cache.
    nova = true;
    return QString::fromUtf8(platform::net::send(rq).body);
}

// Reads the answer for one CNPJ and state into `lido`; a failed fetch leaves its message as the
// reason and no status, and so does an answer its reader refuses. A fresh answer read whole is kept
// in the day's cache when it is short enough and carries a status.
void TF_SEFAZ::leRetorno(const QString& cnpj, const QString& uf, TXMLCadastro& lido) {
    QString resposta;
    try {
        bool nova = false;
        resposta = buscaResposta(cnpj, uf, lido, nova);
        if (!resposta.isEmpty()) {
            // The reader fills a copy. If it throws halfway, the assignment back is not reached
            // and lido keeps no half-read address.
            TXMLCadastro l = lido;
            sefaz::LeRetorno(resposta, uf, l, cidadeDoCodigo);
            lido = l;
        }
        if (nova && resposta.size() <= 4000 && !sefaz::ValorTag(QStringLiteral("cStat"), resposta).isEmpty())
            Sql(QString::fromUtf8(kSefaz_CacheGrava)).Bind("CNPJ", cnpj).Bind("UF", uf).Bind("XML", resposta).Exec();
    } catch (const platform::net::NetError& e) {
        lido.MotivoRetorno = e.message();
        return;
    } catch (const rtl::Exception& e) {
        // An answer refused by its reader: its reason, no status, nothing of it kept.
        lido.SituacaoRetorno.clear();
        lido.MotivoRetorno = e.message();
        return;
    }
    // Reached just when nothing was thrown, so a failed fetch or a refused answer leaves XML
    // empty. ConsultaCNPJ reads this text again when it holds several registrations.
    lido.XML = resposta;
}

void TF_SEFAZ::mostraCadastro() {
    const TXMLCadastro& c = XMLCadastro;
    L_nome->setText(c.Nome);
    R_endereco1->setText(c.Endereco + u' ' + c.Numero + u' ' + c.Bairro + u' ' + c.Cidade + u'-' + c.UF);
    L_cep->setText(c.CEP);
}

int TF_SEFAZ::ConsultaCNPJ(double codigoEmpresa, const QString& cnpj, const QString& uf) {
    progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(codigoEmpresa);
    TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    Documento = cnpj;
    progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
    // Kept apart from XMLCadastro until the status is known: for a status other than 111, just the
    // text, status and reason are carried over.
    TXMLCadastro lido;
    try {
        leRetorno(cnpj, uf, lido);
        XMLCadastro.XML = lido.XML;
        progresso(QStringLiteral("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = lido.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = lido.MotivoRetorno;
        progresso(QStringLiteral("Retorno: ") + lido.SituacaoRetorno + QStringLiteral(" - ") + lido.MotivoRetorno);
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        progresso(QStringLiteral("Conexão com eDoc falhou"));
    }

    if (XMLCadastro.SituacaoRetorno == kStatusUm) {
        const QString xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
        XMLCadastro = lido;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = situacao;
        XMLCadastro.MotivoRetorno = motivo;
        // The hyphen is for display; cxButton1Click strips it again before asking for the address.
        XMLCadastro.CEP = comHifen(XMLCadastro.CEP);
        mostraCadastro();
        return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
    }
    // The reason stays in XMLCadastro, so a caller can still show why there was no registration.
    if (XMLCadastro.SituacaoRetorno != kStatusVarios) return -1;

    // Several registrations of one CNPJ, one per state registration: the first enabled one, or
    // the customer's own, decides.
    const QString ieCliente = Sql(QString::fromUtf8(kSefaz_InscricaoCliente)).Bind("CNPJ", sefaz::SoDigitos(cnpj)).Text();
    int resultado = -1;
    bool algum = false;
    // Each pass overwrites XMLCadastro, so the element at which the loop stops is the one kept.
    // Suppose three registrations, the third enabled and the second the customer's own: the loop
    // stops at the second with 1. If no state registration is stored for the customer, it goes on
    // to the third and returns 0. If none is enabled and none matches, the last one read remains,
    // with 1.
    for (const QString& elemento : sefaz::ElementosCadastro(XMLCadastro.XML)) {
        sefaz::LeCadastro(elemento, uf, XMLCadastro, false, cidadeDoCodigo);
        mostraCadastro();
        algum = true;
        resultado = XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
        if (resultado == 0 || (!ieCliente.isEmpty() && sefaz::SoDigitos(XMLCadastro.IE) == ieCliente)) break;
    }
    // An answer of several registrations that holds none is no usable registration.
    if (!algum) XMLCadastro.SituacaoRetorno.clear();
    return resultado;
}

// The state is chosen on the form, so the query itself runs from cxButton1Click. The number
// returned is that of the query and does not tell how the window was closed.
int TF_SEFAZ::ConsultaNovoCNPJ(double codigoEmpresa, const QString& cnpj) {
    CodigoEmpresa = codigoEmpresa;
    TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    Documento = cnpj;
    ShowModal();
    return Resultado;
}

void TF_SEFAZ::FormShow(QObject*) {
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(Documento);
    Panel1->setVisible(false);
    // Folds the window to its upper part: 260 - 180 = 80, the height at which the panel begins.
    resize(width(), v_Height - Panel1->height());
}

void TF_SEFAZ::cxButton1Click(QObject*) {
    Resultado = ConsultaCNPJ(CodigoEmpresa, Documento, cmbUF->currentText());
    // A result of -1 comes with an empty postal code, because Inicializa cleared it, so the check
    // runs just for a registration that was found. A registration without a postal code skips the
    // check and keeps its 0 or 1.
    if (Resultado < 2 && !XMLCadastro.CEP.isEmpty()) {
        progresso(QStringLiteral("Validando CEP..."));
        const EnderecoCep e = ConsultaCep ? ConsultaCep(sefaz::SoDigitos(XMLCadastro.CEP)) : EnderecoCep{};
        if (e.resultado == -1) {
            progresso(QStringLiteral("CEP não encontrado!"));
            R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
            R_endereco2->setEnabled(false);
            // An unknown postal code does not block confirming: 3 opens the panel below, with the
            // registered address as the choice left.
            Resultado = 3;
        } else if (e.resultado == 0) {
            progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            R_endereco2->setText(e.logradouro + u' ' + e.bairro + u' ' + e.cidade + u'-' + e.uf);
            // The parts are stored on the button because its caption joins them with spaces and
            // could not be split back reliably; b_confirmarClick reads them under these same
            // names.
            R_endereco2->setProperty("logradouro", e.logradouro);
            R_endereco2->setProperty("bairro", e.bairro);
            R_endereco2->setProperty("cidade", e.cidade);
            R_endereco2->setProperty("uf", e.uf);
            Resultado = 0;
        } else {
            progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                                     "consultar novamente."));
            // 9 is not among the results that open the panel, so the user is asked whether to try
            // again.
            Resultado = 9;
        }
    }
    if (Resultado == 0 || Resultado == 1 || Resultado == 3) {
        resize(width(), v_Height);
        Panel1->setVisible(true);
        b_confirmar->setEnabled(true);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
        cmbUF->setFocus();
        return;
    }
    SetModalResult(mrCancel);
    // A modal result has no modal loop to end when the form was opened without one, so it is
    // closed explicitly.
    if (!Modal()) Close();
}

void TF_SEFAZ::b_confirmarClick(QObject*) {
    // The registered address needs no copying, as XMLCadastro already holds it. For the other one
    // the house number is cleared, because the postal lookup returns none and the old number
    // belongs to the registered street.
    if (R_endereco2->isChecked()) {
        XMLCadastro.Endereco = R_endereco2->property("logradouro").toString();
        XMLCadastro.Bairro = R_endereco2->property("bairro").toString();
        XMLCadastro.Cidade = R_endereco2->property("cidade").toString();
        XMLCadastro.UF = R_endereco2->property("uf").toString();
        XMLCadastro.Numero.clear();
    }
    SetModalResult(mrOk);
    if (!Modal()) Close();
}

}  // namespace billing
