#include "edoc/U_eDoc_NFSe.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFSe_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDocServidor_SQL.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "platform/ui/Screens.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>
#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

const QString kConsulta = QStringLiteral("/VoruzizEROVad/nfse/consulta?Campos=") + QLatin1String(CamposNFSe);

// "abc(" ... ")" of a text from `desde`, empty when absent.
QString entre(const QString& texto, const QString& abre, qsizetype& desde) {
    const qsizetype i = texto.indexOf(abre, desde);
    if (i < 0) return {};
    const qsizetype ini = i + abre.size();
    const qsizetype fim = texto.indexOf(u')', ini);
    desde = fim < 0 ? texto.size() : fim;
    return texto.mid(ini, fim < 0 ? -1 : fim - ini);
}

}  // namespace

TRetornoManager lerRetornoNFSe(const QString& linha, const QString& d) {
    // The shared reader expects the NF-e order (protocol, key, code, motive, situation, ...):
    // the NFS-e fields are put in those places by their names.
    const QStringList nomes = QString::fromLatin1(CamposNFSe).split(u',');
    const QStringList valores = d.isEmpty() ? QStringList{linha} : linha.split(d);
    auto valor = [&](const char* nome) {
        const qsizetype i = nomes.indexOf(QLatin1String(nome));
        return i >= 0 && i < valores.size() ? valores.at(i) : QString();
    };
    const QStringList ordem{valor("nprotocolo"),     valor("idintegracao"),  QString(),        valor("motivo"),
                            valor("situacao"),       valor("envemail"),      valor("email"),   valor("dtCancelamento"),
                            valor("dtAutorizacao"), valor("nrps"),           valor("serie"),   valor("nprotcanc")};
    const QString sep = d.isEmpty() ? QStringLiteral("|") : d;
    TRetornoManager r = lerRetornoConsulta(ordem.join(sep) + sep, 0, sep, TAbaRetorno::NFSe);
    r.retorno_completo = linha;
    if (!r.chaveAcesso.trimmed().isEmpty()) r.id_documento = r.chaveAcesso.trimmed().toLongLong();
    const QString s = r.situacao.toUpper();
    if (s == QLatin1String("REGISTRADA") || s == QLatin1String("PENDENTE")) r.situacao = QStringLiteral("D");
    if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

bool nfseLocalizada(const QString& resposta) { return !resposta.toUpper().contains(QLatin1String("NENHUM")); }

QString TNFSeServidor::cidadeResolve() const {
    const QVariant v = platform::db::Sql(QString::fromUtf8(CidadeResolveNFSe_SQL))
                           .Bind("codigo_empresa", p_.servidor.Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsInteger())
                           .Value();
    return v.isNull() ? QStringLiteral("TolveraSP") : v.toString();
}

QString TNFSeServidor::cidadeDescarte() const {
    const QVariant v = platform::db::Sql(QString::fromUtf8(CidadeDescarteNFSe_SQL))
                           .Bind("codigo_empresa", p_.servidor.Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsInteger())
                           .Value();
    return v.isNull() ? QStringLiteral("Tolvera") : v.toString();
}

QString TNFSeServidor::cnpj() const {
    QString s = p_.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    s.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return s;
}

bool TNFSeServidor::abaNFSeVisivel() const { return p_.PaginaVisivel(p_.TabSheetNFSe); }

void TNFSeServidor::resolverNFSeFacade(platform::db::Query& notas) {
    try {
        if (!p_.validarSelecaoOperacao(notas, u'R')) return;
        if (!notas.IsEmpty()) atualizarStatusNFSe();
        p_.RichProgresso->clear();
        resolverNFSe(notas);
        p_.exibirLog(QString(), clBlack);
        p_.remarcarSelecao(notas);
    } catch (const std::exception& e) {
        p_.exibirLog(QString::fromUtf8(e.what()), clRed);
    }
}

void TNFSeServidor::carregarModosNFSe() {
    p_.comboModo->SetItems({QStringLiteral("Normal")});
    p_.comboModo->SetItemIndex(0);
}

void TNFSeServidor::atualizarStatusNFSe() {
    try {
        if (!p_.btnAtualizaStatus->isEnabled()) return;
        p_.btnAtualizaStatus->setEnabled(false);
        p_.verificarCertificadoVencido(QString());
        p_.lblAmbiente->SetCaption(QStringLiteral("Produção"));
        p_.comboModo->SetItemIndex(0);
        p_.comboModo->setEnabled(false);
        p_.GroupBoxMotivoContingencia->setVisible(false);
        p_.lblSefaz->SetCaption(QStringLiteral("-"));
        p_.lblScan->SetCaption(QStringLiteral("-"));
        p_.TimerAtualizaStatus->SetEnabled(false);
    } catch (const std::exception& e) {
        throw rtl::Exception(QString::fromUtf8(e.what()));
    }
}

QString TNFSeServidor::consultarNFSePorHandle(const QString& handle) {
    return p_.servidor.get(kConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + TClienteServidorEdoc::codifica(handle));
}

QString TNFSeServidor::consultarNFSePorIntegracao(long long id) {
    return p_.servidor.get(kConsulta + QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(id));
}

QString TNFSeServidor::consultarNFSePorRps(const QString& cnpj, const QString& nrps, const QString& serie) {
    return p_.servidor.get(kConsulta + QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + TClienteServidorEdoc::codifica(cnpj) +
                           QStringLiteral("+and+nrps=") + TClienteServidorEdoc::codifica(nrps) + QStringLiteral("+and+serie=") +
                           TClienteServidorEdoc::codifica(serie));
}

QString TNFSeServidor::consultarNFSeExistente(const QString& linha) {
    qsizetype pos = 0;
    const QString rps = entre(linha, QStringLiteral("rps("), pos);
    const QString serie = entre(linha, QStringLiteral("série("), pos);
    return consultarNFSePorRps(cnpj(), rps, serie);
}

QString TNFSeServidor::consultarHandleNFSe(long long id) {
    const QString resposta = p_.servidor.get(QStringLiteral("/VoruzizEROVad/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") +
                                             cnpj() + QStringLiteral("+and+idintegracao=") + QString::number(id));
    if (resposta.toUpper().contains(QLatin1String("NENHUM")))
        throw rtl::Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj() + QStringLiteral("Código Integração: ") +
                             QString::number(id));
    return resposta;
}

void TNFSeServidor::descartarNFSe(long long id) {
    try {
        const QString handle = consultarHandleNFSe(id);
        QStringList campos{QStringLiteral("NomeCidade=") + TClienteServidorEdoc::codifica(cidadeDescarte())};
        if (!handle.isEmpty()) campos << QStringLiteral("handle=") + TClienteServidorEdoc::codifica(handle);
        p_.validaException(p_.servidor.post(QStringLiteral("/VoruzizEROVad/nfse/descarta"), campos));
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
}

void TNFSeServidor::gravarRetornoNFSe(const TRetornoManager& r) {
    const QString s = r.situacao;
    if (s == QLatin1String("A")) {
        setarNFeAutorizada(r);
    } else if (s == QLatin1String("G")) {
        setarNFeDenegada(r.id_documento);
    } else if (s == QLatin1String("C")) {
        if (GanchosServidor().SetarNFeCancelada) GanchosServidor().SetarNFeCancelada(p_, r);
    } else if (s == QLatin1String("P")) {
        setarNFeProcessamento(r.id_documento);
    } else if (s == QLatin1String("D")) {
        descartarNFSe(r.id_documento);
        setarNFeDigitacao(r.id_documento);
    }
}

void TNFSeServidor::lerRespostaLoteNFSe(const QString& resposta, platform::db::DataSet& notas) {
    const QString d = p_.servidor.delimitador;
    for (QString linha : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        try {
            if (linha.contains(QLatin1String("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                linha = consultarNFSeExistente(linha);
            } else {
                const qsizetype i = d.isEmpty() ? -1 : linha.indexOf(d);
                const QString handle = i < 0 ? QString() : linha.left(i);
                if (handle.isEmpty()) break;
                p_.validaException(linha);
                // The key belongs to the RPS of this line's note, which the server names by handle.
                QString atual = consultarNFSePorHandle(handle);
                p_.validaException(atual);
                const QString rps = lerRetornoNFSe(atual.trimmed(), d).numero_documento;
                platform::ui::ScreenRegistry::Open(QStringLiteral("TF_eDocSetaChaveNFSe"), nullptr, AberturaChaveNFSe{rps});
                p_.validaException(p_.servidor.post(QStringLiteral("/VoruzizEROVad/nfse/resolve"),
                                                    {QStringLiteral("NomeCidade=") + TClienteServidorEdoc::codifica(cidadeResolve()),
                                                     QStringLiteral("Handle=") + TClienteServidorEdoc::codifica(handle)}));
                linha = consultarNFSePorHandle(handle);
            }
            p_.validaException(linha);
            const TRetornoManager r = lerRetornoNFSe(linha.trimmed(), d);
            gravarRetornoNFSe(r);
            p_.exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
        } catch (const std::exception& e) {
            p_.exibirLog(QString::fromUtf8(e.what()), clRed);
            p_.remarcarSelecao(notas);
        }
    }
}

void TNFSeServidor::resolverNFSe(platform::db::DataSet& notas) {
    p_.exibirLog(QStringLiteral("Resolvendo..."), clBlack);
    notas.First();
    while (!notas.Eof()) {
        try {
            const QString numero = notas.FieldByName(QStringLiteral("numero_documento")).AsString();
            const long long id = notas.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger();
            p_.exibirLog(QStringLiteral("NFSe ") + numero, clBlack);
            p_.exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
            QString resposta = consultarNFSePorIntegracao(id);
            p_.validaException(resposta);
            if (!nfseLocalizada(resposta)) {
                p_.exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
                p_.exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
                resposta = consultarNFSePorRps(cnpj(), numero, notas.FieldByName(QStringLiteral("serie")).AsString());
                p_.validaException(resposta);
            }
            if (nfseLocalizada(resposta)) {
                p_.exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
                const TRetornoManager r = lerRetornoNFSe(resposta.trimmed(), p_.servidor.delimitador);
                gravarRetornoNFSe(r);
                p_.exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
            } else {
                setarNFeDigitacao(id);
                p_.exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
            }
        } catch (const std::exception& e) {
            p_.exibirLog(QString::fromUtf8(e.what()), clRed);
            p_.remarcarSelecao(notas);
        }
        notas.Next();
    }
}

bool TNFSeServidor::verificaSelecaoReenviarEmailNFSe(platform::db::DataSet& notas) {
    using namespace platform::ui;
    int linhas = 0;
    QStringList numeros;
    for (; !notas.Eof(); notas.Next()) {
        ++linhas;
        const QString situacao = notas.FieldByName(QStringLiteral("situacao")).AsString();
        if (!situacao.startsWith(u'A') && !situacao.startsWith(u'C')) numeros << notas.FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (!numeros.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + numeros.join(u',') +
                       QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou "
                                      "Canceladas! "),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

void TNFSeServidor::gerenciaReenvioemailsNFSe(platform::db::DataSet& notas) {
    using namespace platform::ui;
    auto religa = rtl::ScopeExit([this] { p_.habilitarBotoes(true, false); });
    notas.First();
    if (!verificaSelecaoReenviarEmailNFSe(notas)) return;
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    p_.RichProgresso->clear();
    p_.habilitarBotoes(false, false);
    p_.RichProgresso->clear();
    gerenciaEnvioemailsNFSe(notas);
}

void TNFSeServidor::gerenciaEnvioemailsNFSe(platform::db::DataSet& notas) {
    p_.habilitarBotoes(false, false);
    auto religa = rtl::ScopeExit([this] { p_.habilitarBotoes(true, false); });
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFSe(notas.FieldByName(QStringLiteral("id_nota_fiscal")).AsInteger(), notas.FieldByName(QStringLiteral("chave_acesso")).AsString(),
                        notas.FieldByName(QStringLiteral("nome_dest")).AsString(), notas.FieldByName(QStringLiteral("numero_documento")).AsString(),
                        notas.FieldByName(QStringLiteral("id_entidade_dest")).AsInteger());
}

void TNFSeServidor::enviarEmailNFSe(long long id_nota_fiscal, const QString&, const QString& nome_dest, const QString& numero_documento,
                                    long long id_entidade_dest) {
    try {
        const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero_documento;
        const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero_documento;
        p_.exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        p_.exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        platform::db::Query Q_email;
        Q_email.SetSql(QString::fromUtf8(EmailsDestinatario_SQL));
        Q_email.ParamByName(QStringLiteral("id_entidade")).setValue(id_entidade_dest);
        Q_email.Open();
        if (Q_email.IsEmpty()) {
            p_.exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome_dest + QStringLiteral(", nota :") + numero_documento,
                         clRed);
            return;
        }
        const QString cidade = p_.servidor.Q_Parametros->FieldByName(QStringLiteral("cidade")).AsString();
        for (Q_email.First(); !Q_email.Eof(); Q_email.Next()) {
            const QStringList campos{QStringLiteral("EmailTomador=") + Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(),
                                     QStringLiteral("Handle=") + consultarHandleNFSe(id_nota_fiscal),
                                     QStringLiteral("CNPJ=") + cnpj(),
                                     QStringLiteral("NomeCidade=") + cidade,
                                     QStringLiteral("Assunto=") + assunto,
                                     QStringLiteral("Texto=") + texto};
            p_.exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = p_.servidor.postInteiro(QStringLiteral("/VoruzizEROVad/nfse/email"), campos);
            p_.exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            p_.validaException(resposta);
            p_.exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! Nota: ") + numero_documento +
                             QStringLiteral(" ! Destinatário :") + nome_dest,
                         clGreen);
        }
    } catch (const std::exception& e) {
        p_.habilitarBotoes(true, true);
        p_.exibirLog(QString::fromUtf8(e.what()), clRed);
    }
}

}  // namespace edoc
