// The NF-e of the ticked notes sent through the document server: checked, marked one by one
// (only a note still in typing), written as one TX2 batch by the same writer as the in-process
// panel, posted once and queried once; each answer line is stored on its note.
#include <QRegularExpression>
#include "platform/db/DataSet.h"

#include <vector>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_NFCe_Status.h"
#include "edoc/U_eDocServidor_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;
using namespace platform::ui;

namespace {

const QString kCREnvioServidor = QStringLiteral("\r");
const QString kSomenteDigitacaoServidor = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!") + kCREnvioServidor +
                                          QStringLiteral("Utilize o botão resolver caso tenha NFe em Processamento.");
const QString kConsultaLote = QStringLiteral(
    "/VoruzizEROVad/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
    "serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");

void avisoEnvioServidor(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }

// The answer lines of a batch query, blank lines left out.
QStringList linhasRespostaLote(const QString& resposta) {
    QStringList out;
    for (const QString& l : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}

// The emission form back to normal, without motive; commits by itself.
void formaEmissaoNormalServidor(long long idNota) { gravarFormaEmissaoNota(idNota, 1, QString()); }

}  // namespace

void TF_eDoc::btnEnviaClick(QObject*) {
    if (semControle()) {
        avisoEnvioServidor(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
        return;
    }
    habilitarBotoes(false, false);
    rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
    enviarFacade();
    enviarEmailsRomaneio();
}

void TF_eDoc::btnReenviaClick(QObject*) {
    habilitarBotoes(false, false);
    rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
    reenviarEmailFacade();
    enviarEmailsRomaneio();
}

void TF_eDoc::enviarEmailsRomaneio() {
    if (!PaginaVisivel(TabSheetRomaneio)) return;
    Query* selecao = selecionarNFe();
    if (!selecao) return;
    const std::function<void()> passos[] = {[&] { EnviarEmailTransportadora(*selecao); }, [&] { enviarArquivoExpedicaoEmail(); }};
    for (const auto& passo : passos) {
        try {
            passo();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionMessage(e), clRed);
        }
    }
}

void TF_eDoc::aplicarDataFaturamentoControlada() {
    edoc::aplicarDataFaturamentoControlada(*Q_Romaneio, vParametroDataFaturamento, vDataFaturamento, vCodigoEmpresa);
}

bool TF_eDoc::semControle() {
    aplicarDataFaturamentoControlada();
    return FSemControle || notasDaAbaForaDataFaturamento(*this, TabSheetOrdemCompra, vParametroDataFaturamento, vDataFaturamento,
                                                          vCodigoEmpresa, [this] { selecionarNFe(); });
}

void TF_eDoc::enviarFacade() {
    // The manifest and NFS-e sends come with their tabs' modules.
    const auto outra = [this](const std::function<void(TF_eDoc&)>& envio) {
        if (envio) envio(*this);
        else platform::ui::ScreenRegistry::NotAvailable();
    };
    if (PaginaVisivel(TabSheetMDFe)) return outra(GanchosServidor().EnviarMDFe);
    if (abaCTeAtiva()) {
        if (Query* ctes = selecionarCTe()) enviarCTeFacade(*ctes);
        return;
    }
    if (PaginaVisivel(TabSheetNFSe)) return outra(GanchosServidor().EnviarNFSe);
    Query* selecao = selecionarNFe();
    if (selecao) enviarNFeFacade(*selecao);
}

bool TF_eDoc::validarSelecaoOperacao(Query& selecao, QChar operacao) {
    const bool envio = operacao == u'E';
    if (!platform::db::TemLinhas(selecao)) {
        avisoEnvioServidor(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        return false;
    }
    if (envio && selecao.RecordCount() > 50) {
        avisoEnvioServidor(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    if (Sql(NotasForaDaSituacao_SQL, {{"SITUACAO", envio ? QStringLiteral("D") : QStringLiteral("P")}}).Value().toLongLong() > 0) {
        avisoEnvioServidor(envio ? kSomenteDigitacaoServidor
                    : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!") + kCREnvioServidor +
                          QStringLiteral("Utilize o botão enviar caso tenha NFe em Digitação."));
        return false;
    }
    if (envio) {
        const TFormaEmissao forma = retornarFormaEmissao();
        if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
            avisoEnvioServidor(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
            return false;
        }
    }
    return true;
}

void TF_eDoc::enviarNFeFacade(Query& selecao) {
    // 1.
    if (!validarSelecaoOperacao(selecao, u'E')) return;
    // 2.
    RichProgresso->clear();
    const bool romaneio = PaginaVisivel(TabSheetRomaneio);
    try {
        // 3.
        if (romaneio) {
            validarPreAutorizacaoSupplierPay();
            consultarPagamentoCartao(selecao);
        }
        // 4.
        TRetornoManager retorno;
        enviarLoteNFe(selecao, retorno);
        // 5.
        if (romaneio) {
            enviarFaturamentoSupplierPay();
            solicitarBoletosSupplierPay();
            capturarTransacaoCartao();
        }
        // 6.
        exibirLog(QString(), clBlack);
        gerarBoletosNotas(selecao);
        // 7.
        valePalletNFe(selecao);
        // 8.
        remarcarSelecao(selecao);
        integrarCargasAposEnvio();
    } catch (const rtl::EAbort&) {
        remarcarSelecao(selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecao(selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::valePalletNFe(Query& selecao) {
    // A courtesy print: its failure does not concern the send.
    try {
        if (GanchosServidor().ValePallet && platform::db::TemLinhas(selecao))
            GanchosServidor().ValePallet(*this, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    } catch (const std::exception&) {
    }
}

// The steps their modules own; each does nothing until filled there.

QString TF_eDoc::retornarNumeracaoAutomatica(const QString& tipo) { return servidor.retornarNumeracaoAutomatica(tipo); }

long long TF_eDoc::gerarNumeroLote(QStringList& lote) {
    const long long numero = Sql(NumeroLoteNFe_SQL, {}).Value().toLongLong();
    lote << QStringLiteral("NumLote=") + QString::number(numero);
    return numero;
}

void TF_eDoc::montarTX2NFe(TNFe& nfe) {
    QString ambiente = lblAmbiente->Caption();
    // Before the panel has shown its status the server says which environment it issues in; a
    // server that cannot say leaves production, and the send itself reports what is wrong with it.
    if (ambiente.trimmed().isEmpty()) {
        try {
            ambiente = lerStatusNFeParametros(servidor.get(QStringLiteral("/VoruzizEROVad/nfce/status")), {}).Ambiente;
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            ambiente.clear();
        }
    }
    TX2NFe(ambiente, this).gerarTX2NFe(nfe);
}

void TF_eDoc::enviarLoteNFe(Query& selecao, TRetornoManager& retorno) {
    // 1.
    if (retornarNumeracaoAutomatica(QStringLiteral("NFE")) == QLatin1String("1"))
        throw rtl::Exception(QStringLiteral("Atenção! Operação não permitida!") + kCREnvioServidor + QStringLiteral("    O ducumento NF-e está com numeração") +
                             kCREnvioServidor + QStringLiteral("      automática ativa no ManagerEdoc."));
    // 2.
    if (PaginaVisivel(TabSheetOrdemCompra)) {
        bool entrada = false, saida = false;
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            (selecao.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger() == 1 ? saida : entrada) = true;
        if (entrada && saida) {
            MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), MsgDlgType::mtError,
                       mbOK);
            rtl::Abort();
        }
    }
    // 3.
    exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
    QStringList lote;
    const long long numeroLote = gerarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    struct Marcada {
        long long id;
        QString chave;
        bool formaAplicada;
    };
    std::vector<Marcada> marcadas;
    // 4. Marked before anything else is written: a note another station took is refused and
    // the notes this send marked go back as they were, nothing posted.
    const auto desfaz = [&] {
        for (const Marcada& m : marcadas) {
            setarNFeDigitacao(m.id);
            if (m.formaAplicada) formaEmissaoNormalServidor(m.id);
        }
    };
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            TNFe nfe;
            nfe.id_nota = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            try {
                marcarNFeEnvio(nfe.id_nota);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                if (ExceptionMessage(e) != kSomenteDigitacaoServidor) throw;
                avisoEnvioServidor(kSomenteDigitacaoServidor);
                rtl::Abort();
            }
            marcadas.push_back({nfe.id_nota, platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), false});
            if (selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                aplicarFormaEmissaoNota(nfe);
                marcadas.back().formaAplicada = true;
            }
            validarRegraTransportadora(nfe.id_nota);
            atualizarNumeracaoNota(selecao);
            Sql numeracao(NumeracaoNotaServidor_SQL, {{"ID_NOTA", nfe.id_nota}});
            Query& n = numeracao.Open();
            const QString numero = n.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
            montarTX2NFe(nfe);
            marcadas.back().chave = nfe.chave_acesso;
            lote << nfe.NFe;
            exibirLog(QStringLiteral("NFe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
        }
    } catch (...) {
        // A note the assembly refused or stopped: the batch is not posted, so none of it stays
        // in processing.
        desfaz();
        throw;
    }
    // 5.
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = servidor.post(QStringLiteral("/VoruzizEROVad/nfe/envia"),
                                           {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(lote.join(QStringLiteral("\r\n")))}, true);
    validaException(resposta);
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    // 6. One query, no waiting: notes still in processing are finished by the resolve.
    const QString consulta = servidor.get(kConsultaLote + QString::number(numeroLote));
    const QString modo = retornarFormaEmissao().descricao;
    // 7.
    for (const QString& linha : linhasRespostaLote(consulta)) {
        const QStringList campos = linha.split(servidor.delimitador);
        if (campos.size() < 2) continue;
        const QString chave = campos.at(1).trimmed();
        const Marcada* m = nullptr;
        for (const Marcada& x : marcadas)
            if (!chave.isEmpty() && x.chave == chave) m = &x;
        if (!m) continue;
        retorno = lerRetornoDocumento(m->id, m->chave, modo, linha, servidor.delimitador, TAbaRetorno::Outra);
        gravarRetornoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
    }
}

void TF_eDoc::enviarNFe(const QString& idNota, const QString& chave, TRetornoManager& retorno) {
    exibirLog(QStringLiteral("Envio NFe..."), clBlack);
    QStringList lote;
    const long long numeroLote = gerarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    TNFe nfe;
    nfe.id_nota = idNota.toLongLong();
    setarNFeProcessamento(nfe.id_nota);
    montarTX2NFe(nfe);
    lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
    exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = servidor.post(QStringLiteral("/VoruzizEROVad/nfe/envia"),
                                           {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(lote.join(QStringLiteral("\r\n")))}, true);
    validaException(resposta);
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    const QStringList linhas = linhasRespostaLote(servidor.get(kConsultaLote + QString::number(numeroLote)));
    retorno = lerRetornoDocumento(nfe.id_nota, chave, retornarFormaEmissao().descricao, linhas.value(0), servidor.delimitador,
                                  TAbaRetorno::Outra);
    gravarRetornoNFe(retorno, false);
    exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
}

bool TF_eDoc::resolverNFe(long long idNota, const QString& chave, TRetornoManager& retorno) {
    try {
        exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
        const TRetornoManager lido = consultarNFePorChave(chave, idNota);
        const QString s = lido.situacao.toUpper();
        retorno = lido;
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("RECEBIDA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
            try {
                validaException(servidor.post(QStringLiteral("/VoruzizEROVad/nfe/resolve"),
                                              {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)}, true));
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                const QString t = ExceptionMessage(e);
                if (!t.contains(QLatin1String("EspdManNFeHandleNotFoundException")) && !t.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"))) {
                    descartarNFe(chave);
                    formaEmissaoNormalServidor(idNota);
                }
                setarNFeDigitacao(idNota);
                throw;
            }
            retorno = lerRetornoDocumento(idNota, chave, QString(), QString(), servidor.delimitador, TAbaRetorno::Outra,
                                          [this](const QString& c, std::int64_t id) { return consultarNFePorChave(c, id); });
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        gravarRetornoNFe(retorno, true);
        exibirRetornoDocumento(retorno, QStringLiteral("NFe"));
        return true;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
        return false;
    }
}

void TF_eDoc::gravarRetornoNFe(TRetornoManager& r, bool reenviar) {
    const long long id = r.id_documento;
    if (r.situacao == QLatin1String("A")) {
        setarNFeAutorizada(r);
        gravarXMLNFe(r);
    } else if (r.situacao == QLatin1String("G")) {
        setarNFeDenegada(id);
    } else if (r.situacao == QLatin1String("P")) {
        setarNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (reenviar && r.EPEC) {
            descartarNFe(r.chaveAcesso);
            enviarNFe(QString::number(id), r.chaveAcesso, r);
        }
    } else if (r.situacao == QLatin1String("D")) {
        descartarNFe(r.chaveAcesso);
        setarNFeDigitacao(id);
        formaEmissaoNormalServidor(id);
    } else if (r.situacao == QLatin1String("C")) {
        if (GanchosServidor().SetarNFeCancelada) GanchosServidor().SetarNFeCancelada(*this, r);
    }
    // Other server words store nothing.
}

void TF_eDoc::gravarXMLNFe(const TRetornoManager& r) {
    QString xml = r.xmlDestinatario;
    if (xml.trimmed().isEmpty()) {
        try {
            xml = servidor.get(QStringLiteral("/VoruzizEROVad/nfe/xml?ChaveNota=") + TClienteServidorEdoc::codifica(r.chaveAcesso));
            // An error answer is a line "EXCEPTION|..."; an XML that holds the word is still the XML.
            if (!xml.trimmed().startsWith(u'<')) servidor.validaException(xml);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(QStringLiteral("Não foi possível obter o XML da NFe ") + r.numero_documento + QStringLiteral(": ") + ExceptionMessage(e),
                      clRed);
            return;
        }
        if (!xml.trimmed().startsWith(u'<')) {
            exibirLog(QStringLiteral("Não foi possível obter o XML da NFe ") + r.numero_documento + QStringLiteral("."), clRed);
            return;
        }
    }
    gravarXmlNFe(r.id_documento, xml);
}

void TF_eDoc::descartarNFe(const QString& chave) {
    try {
        validaException(servidor.post(QStringLiteral("/VoruzizEROVad/nfe/descarta"), {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)}));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + ExceptionMessage(e));
    }
}

}  // namespace edoc
