#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "platform/db/DataSet.h"

#include <QFile>
#include <QHash>

#include <algorithm>

#include <vector>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Database;
using platform::db::Query;
using platform::db::Sql;

GanchosEnvioNFe& GanchosEnvio() {
    static GanchosEnvioNFe g;
    return g;
}

namespace {

const QString kCR = QStringLiteral("\r");
// The first wait before the receipt is queried.
constexpr int kEsperaPrimeiraConsulta = 5000;


// A writer's statement; its failure is `mensagem`, CR and the database's message.
template <class F>
void escreve(const QString& mensagem, F&& trabalho) {
    try {
        trabalho();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(mensagem + kCR + ExceptionMessage(e));
    }
}

void confirma(const char* sql, long long idNota, const QString& mensagem) {
    escreve(mensagem, [&] { platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] { Sql(sql, {{"ID_NOTA", idNota}}).Exec(); }); });
}



void avisa(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }

const QString kSomenteDigitacao = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!") + kCR +
                                  QStringLiteral("Utilize o botão resolver caso tenha NFe em Processamento.");

// The kit's answer in a message line: the record's code and text.
QString linhaCodigo(const TRetornoManager& r, const QString& documento) {
    return documento + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : Código ") + r.codigoRetorno.trimmed() +
           QStringLiteral("  ") + r.descricaoRetorno;
}

// A note that another station marked for sending after the selection was checked.
class NotaForaDeDigitacao : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

QString lerUtf8(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// ---- state writers ----------------------------------------------------------------------------

void setarNFeProcessamento(long long idNota) {
    confirma(SetarNFeProcessamento_SQL, idNota, QStringLiteral("Problemas ao setar a NFe em processamento"));
}

void marcarNFeEnvio(long long idNota) {
    long long marcadas = 0;
    escreve(QStringLiteral("Problemas ao setar a NFe em processamento"), [&] {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] { marcadas = Sql(MarcarNFeEnvio_SQL, {{"ID_NOTA", idNota}}).Exec(); });
    });
    if (marcadas == 0) throw NotaForaDeDigitacao(kSomenteDigitacao);
}

void setarNFeAutorizada(const TRetornoManager& r) {
    if (r.situacao != QLatin1String("A")) return;
    escreve(QStringLiteral("Problemas ao setar a NFe para Autorizada"), [&] {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            Sql(SetarNFeAutorizada_SQL, {{"DATA_AUTORIZACAO", r.dataAutorizacao}, {"PROTOCOLO", r.protocolo}, {"ID_NOTA", qint64(r.id_documento)}})
                .Exec();
        });
    });
}

bool setarNFeAutorizadaComXml(const TRetornoManager& r) {
    long long linhas = 0;
    escreve(QStringLiteral("Problemas ao setar a NFe para Autorizada"), [&] {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            linhas = Sql(SetarNFeAutorizadaComXml_SQL, {{"DATA_AUTORIZACAO", r.dataAutorizacao}, {"PROTOCOLO", r.protocolo}, {"ID_NOTA", qint64(r.id_documento)}})
                         .Exec();
        });
    });
    return linhas > 0;
}

QString SemXmlAutorizado(const QString& documento, const TRetornoManager& r) {
    return QStringLiteral("Atenção! %1 %2 foi autorizado(a) pela SEFAZ (protocolo %3), mas o XML autorizado não pôde ser montado: "
                          "o documento continua em Processamento. Utilize o botão Resolver.")
        .arg(documento, r.numero_documento, r.protocolo);
}

void gravarXmlNFe(long long idNota, const QString& xml) {
    if (xml.isEmpty()) return;
    escreve(QStringLiteral("Problemas ao setar o XML na NFe!"), [&] { Sql(GravarXmlNFe_SQL, {{"XML", xml}, {"ID_NOTA", idNota}}).Exec(); });
}

void gravarReciboNFe(long long idNota, const QString& recibo) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            Sql(HabilitaReplicacao_SQL, {}).Open();
            Sql(GravarReciboNFe_SQL, {{"RECIBO", recibo}, {"ID_NOTA", idNota}}).Exec();
            Sql(DesabilitaReplicacao_SQL, {}).Open();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The session's mode is switched off again after the failed work is undone, so that no
        // later write of the session passes for a replicated one.
        try {
            Sql(DesabilitaReplicacao_SQL, {}).Open();
        } catch (...) {
        }
        throw rtl::Exception(QStringLiteral("Problemas ao setar o recibo na NFe! ") + kCR + ExceptionMessage(e));
    }
}

void setarNFeDigitacao(long long idNota) {
    confirma(SetarNFeDigitacao_SQL, idNota, QStringLiteral("Problemas ao setar a NFe em digitação"));
}

void setarNFeDenegada(long long idNota) {
    confirma(DenegarNFe_SQL, idNota, QStringLiteral("Problemas ao setar a situação da NFe para Denegada!"));
}

void validarRegraTransportadora(long long idNota) {
    escreve(QStringLiteral("Problemas na Validação"), [&] { Sql(ValidaRegraTransportadora_SQL, {{"ID_NOTA", idNota}}).Exec(); });
}

TRetornoManager retornoPorTags(const QString& resposta) {
    TRetornoManager r;
    const auto tag = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return ExtraiValorTag(resposta, u'<' + n, QStringLiteral("</") + n).trimmed();
    };
    r.situacao = r.codigoRetorno = tag("cStat");
    r.protocolo = tag("nProt");
    r.chaveAcesso = tag("chNFe");
    r.descricaoSituacao = tag("xMotivo");
    return r;
}

// ---- the send -------------------------------------------------------------------------------

EnvioNFe::EnvioNFe(TF_eDoc_Nativo& painel) : p_(painel) {}

bool EnvioNFe::abaRomaneio() const { return p_.PageControl1->ActivePage() == p_.TabSheetRomaneio; }

void EnvioNFe::gancho(const GanchosEnvioNFe::Acao& g, Query& selecao) {
    if (g) g(p_, selecao);
}

bool EnvioNFe::validarSelecaoOperacao(Query& selecao, QChar operacao) {
    const bool envio = operacao == u'E';
    bool ok = true;
    // 1. Without a note the check fails, but the other checks still speak.
    if (!platform::db::TemLinhas(selecao)) {
        avisa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        ok = false;
    }
    // 2.
    if (envio && platform::db::TemLinhas(selecao) && selecao.RecordCount() >= 51) {
        avisa(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    // 3.
    if (Sql(NotasForaDaSituacao_SQL, {{"SITUACAO", envio ? QStringLiteral("D") : QStringLiteral("P")}}).Value().toLongLong() > 0) {
        avisa(envio ? kSomenteDigitacao
                    : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!") + kCR +
                          QStringLiteral("Utilize o botão enviar caso tenha NFe em Digitação."));
        return false;
    }
    // 4.
    if (envio) {
        const TFormaEmissao forma = p_.formaEmissaoAtual();
        if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
            avisa(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
            return false;
        }
    }
    return ok;
}

void EnvioNFe::enviarNFeFacade(Query& selecao) {
    // 1.
    if (!validarSelecaoOperacao(selecao, u'E')) return;
    // 2.
    p_.RichProgresso->clear();
    const bool romaneio = abaRomaneio();
    try {
        // 3.
        if (romaneio) {
            gancho(GanchosEnvio().ValidarPreAutorizacaoSupplierPay, selecao);
            gancho(GanchosEnvio().ValidarPreAutorizacaoCartao, selecao);
        }
        // 4.
        TRetornoManager retorno;
        enviarLoteNFe(selecao, retorno);
        // 5.
        if (romaneio) {
            gancho(GanchosEnvio().EnviarFaturamentoSupplierPay, selecao);
            gancho(GanchosEnvio().SolicitarBoletosSupplierPay, selecao);
            gancho(GanchosEnvio().CapturarCartao, selecao);
        }
        // 6.
        p_.exibirLog(QString(), clBlack);
        gancho(GanchosEnvio().GerarBoletos, selecao);
        // 7. The voucher is a courtesy print: its failure does not concern the send.
        try {
            gancho(GanchosEnvio().ValePallet, selecao);
        } catch (...) {
        }
        // 8.
        remarcarNotas(selecao);
        // 9.
        if (p_.utilizaSistemaMonitoramento) gancho(GanchosEnvio().EnviarIntegracaoMonitoramento, selecao);
        if (p_.utilizaIntegracaoSafeTrace) gancho(GanchosEnvio().EnviarSafeTrace, selecao);
        // 10.
        Sql monitoramento(Q_ValidaMonitoramentoInegracao_SQL, {{"CODIGO_EMPRESA", p_.empresaAtiva()}});
        Query& m = monitoramento.Open();
        if (platform::db::TemLinhas(m) && m.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1 &&
            platform::db::TextoCampo(m, "LAYOUT_INTEGRACAO") == QLatin1String("T"))
            gancho(GanchosEnvio().EnviarMonitoramentoTrafegus, selecao);
    } catch (const rtl::EAbort&) {
        remarcarNotas(selecao);
        throw;
    } catch (const std::exception& e) {
        remarcarNotas(selecao);
        p_.exibirLog(QString(), clRed);
        p_.exibirLog(ExceptionMessage(e), clRed);
    }
}

bool EnvioNFe::verificarChaveAdquirente(long long sequencialRomaneio) { return p_.verificarChaveAdquirentePendente(sequencialRomaneio); }

void EnvioNFe::enviarLoteNFe(Query& selecao, TRetornoManager& retorno) {
    if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
    platform::fiscal::TspdNFe& kit = *p_.spdNFe;
    // 1.
    if (abaRomaneio() && platform::db::TemLinhas(*p_.Q_Romaneio) &&
        verificarChaveAdquirente(p_.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger())) {
        p_.exibirLog(QStringLiteral("Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem é necessário "
                                    "informar a Chave de Acesso da Nota de Venda do Adquirente no Fechamento do Romaneio e Fechar a Remessa."),
                     clRed);
        rtl::Abort();
    }
    // 2.
    if (p_.PageControl1->ActivePage() == p_.TabSheetOrdemCompra) {
        bool entrada = false, saida = false;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const long long tipo = selecao.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger();
            (tipo == 1 ? saida : entrada) = true;
        }
        if (entrada && saida) {
            MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), MsgDlgType::mtError,
                       mbOK);
            rtl::Abort();
        }
    }
    // 3.
    struct Marcada {
        long long id;
        QString chave;
        bool formaAplicada;
    };
    std::vector<Marcada> marcadas;
    QString lote;
    p_.exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
    TNFe nfe;
    TX2NFe escritor(p_);
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            nfe.id_nota = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            // Marked first: the mode is written only on a note this send owns.
            marcarNFeEnvio(nfe.id_nota);
            marcadas.push_back({nfe.id_nota, platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), false});
            if (selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                p_.aplicarFormaEmissao(nfe);
                marcadas.back().formaAplicada = true;
            }
            validarRegraTransportadora(nfe.id_nota);
            if (GanchosEnvio().AtualizaNotaListas) GanchosEnvio().AtualizaNotaListas(p_, nfe.id_nota);
            escritor.gerarTX2NFe(nfe);
            marcadas.back().chave = nfe.chave_acesso;
            lote += nfe.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            p_.exibirLog(QStringLiteral("NFe ") + platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO") + QStringLiteral(" adicionado ao lote."), clBlack);
        }
    } catch (const NotaForaDeDigitacao&) {
        // Another station marked a note meanwhile: nothing is sent, and the notes this send
        // marked go back to typing and to the normal form, as they were.
        for (const Marcada& m : marcadas) {
            setarNFeDigitacao(m.id);
            if (m.formaAplicada) p_.setarFormaEmissao(m.id, 1, QString());
        }
        avisa(kSomenteDigitacao);
        rtl::Abort();
    }
    const int quantidade = int(marcadas.size());

    // 4.
    p_.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    const QString xml = kit.ConverterLoteParaXml(lote, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false);
    p_.validaException(xml);
    const QString assinado = kit.AssinarNota(xml);
    p_.validaException(assinado);
    const QString resposta = kit.EnviarNF(QStringLiteral("1"), assinado, false);
    p_.validaException(resposta);
    const TRetornoManager envio = ParseSefazReturnLote(resposta);
    p_.exibirLog(QStringLiteral("Processando retorno..."), clBlack);

    // 5. An answer that already carries the notes' outcomes (an EPEC registration) needs no
    // receipt query; one with neither a receipt nor outcomes is the batch refused as a whole.
    TRetornoRecibo recibo = ParseSefazReturnRecibo(resposta, quantidade);
    const bool respondido = envio.recibo.isEmpty() && !recibo.protNFe.isEmpty();
    if (!respondido) {
        if (envio.recibo.isEmpty())
            throw rtl::Exception(QStringLiteral("O lote não foi recebido pela SEFAZ: Código ") + envio.situacao + QStringLiteral(" - ") +
                                 envio.descricaoSituacao);
        const auto consulta = [&] {
            const QString r = kit.ConsultarRecibo(envio.recibo);
            if (p_.validaExceptionSemRetornarExcecao(r)) {
                // A failed query leaves the batch unprocessed; its text is what the user reads.
                recibo = TRetornoRecibo{};
                recibo.xMotivo = r;
            } else {
                recibo = ParseSefazReturnRecibo(r, quantidade);
            }
        };
        rtl::Sleep(kEsperaPrimeiraConsulta);
        consulta();
        for (int tentativa = 0; recibo.cStat != QLatin1String("104") && tentativa < p_.FNumeroTentativas; ++tentativa) {
            rtl::Sleep(p_.FIntervaloConsultaSefaz);
            consulta();
        }
    }

    // 6.
    for (const Marcada& m : marcadas) {
        if (!envio.recibo.isEmpty()) gravarReciboNFe(m.id, envio.recibo);
        gravarArquivoDestinatario(m.id, m.chave);
    }

    // 7.
    if (respondido || recibo.cStat == QLatin1String("104")) {
        for (const TRetornoManager& entrada : recibo.protNFe) {
            const Marcada* nota = nullptr;
            for (const Marcada& m : marcadas)
                if (m.chave == entrada.chaveAcesso) nota = &m;
            if (!nota) continue;
            TRetornoManager r;
            tratarRetornoNFe(nota->id, entrada, r, p_.formaEmissaoAtual().descricao);
            gravarSituacaoNFe(r, true);
            p_.exibirRetorno(r, QStringLiteral("NFe"));
            retorno = r;
        }
    } else {
        p_.exibirLog(recibo.xMotivo, clBlack);
    }

    // 8.
    gancho(GanchosEnvio().EmailAposAutorizacao, selecao);
}

void EnvioNFe::gravarArquivoDestinatario(long long idNota, const QString& chave) {
    if (chave.isEmpty() || !p_.spdNFe) return;
    const QString arquivo = p_.spdNFe->GetDiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml");
    if (QFile::exists(arquivo)) gravarXmlNFe(idNota, lerUtf8(arquivo));
}

void EnvioNFe::enviarNFe(const QString& idNota, TRetornoManager& retorno) {
    if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
    platform::fiscal::TspdNFe& kit = *p_.spdNFe;
    const long long id = idNota.toLongLong();
    p_.exibirLog(QStringLiteral("Envio NFe..."), clBlack);
    setarNFeProcessamento(id);
    TNFe nfe;
    nfe.id_nota = id;
    TX2NFe(p_).gerarTX2NFe(nfe);
    nfe.NFe << QStringLiteral("ignorarmodo=true");
    p_.exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), clBlack);
    const QString xml = kit.ConverterLoteParaXml(nfe.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), platform::fiscal::lkTXTDataSet,
                                                 QStringLiteral("pl_009o"), false);
    p_.validaException(xml);
    const QString assinado = kit.AssinarNota(xml);
    p_.validaException(assinado);
    const QString resposta = kit.EnviarNF(QStringLiteral("1"), assinado, false);
    p_.validaException(resposta);
    TRetornoManager envio = ParseSefazReturnLote(resposta);
    p_.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    if (envio.situacao != QLatin1String("103")) {
        envio.codigoRetorno = envio.situacao;
        envio.descricaoRetorno = envio.descricaoSituacao;
        envio.situacao = SefazStatusLetter(envio.codigoRetorno);
        p_.exibirRetorno(envio, QStringLiteral("NFe"));
        retorno = envio;
        return;
    }
    const QString r = kit.ConsultarRecibo(envio.recibo);
    p_.validaException(r);
    const TRetornoRecibo recibo = ParseSefazReturnRecibo(r, 1);
    for (TRetornoManager entrada : recibo.protNFe) {
        gravarReciboNFe(id, envio.recibo);
        const QString arquivo = kit.GetDiretorioXmlDestinatario() + entrada.chaveAcesso + QStringLiteral("-nfe.xml");
        if (!entrada.chaveAcesso.isEmpty() && QFile::exists(arquivo)) {
            entrada.xmlDestinatario = lerUtf8(arquivo);
            gravarXmlNFe(id, entrada.xmlDestinatario);
        }
        tratarRetornoNFe(id, entrada, retorno, p_.formaEmissaoAtual().descricao);
        gravarSituacaoNFe(retorno, true);
        p_.exibirRetorno(retorno, QStringLiteral("NFe"));
    }
}

void EnvioNFe::completarRetornoNFe(const TRetornoManager& e, TRetornoManager& r, long long idNota) {
    try {
        r.id_documento = idNota;
        r.chaveAcesso = e.chaveAcesso;
        const QString& k = r.chaveAcesso;
        if (k.size() == 44) {
            r.digitoChaveAcesso = k.right(1);
            r.modeloDocumento = k.mid(20, 2);
            r.serie_documento = k.mid(22, 3);
            r.numero_documento = k.mid(25, 9);
            r.formaEmissao = k.mid(34, 1);
        }
        r.codigoRetorno = e.situacao;
        r.descricaoRetorno = e.descricaoSituacao;
        r.dataAutorizacao = e.dataAutorizacao;
        r.dataCancelamento = e.dataCancelamento;
        r.dataEncerramento = e.dataEncerramento;
        r.protocolo = e.protocolo;
        r.protocoloCancelamento = e.protocoloCancelamento;
        r.protocoloEncerramento = e.protocoloEncerramento;
        r.situacao = SefazStatusLetter(r.codigoRetorno);
        r.xmlDestinatario = e.xmlDestinatario.isEmpty() ? e.XML.join(QStringLiteral("\n")) : e.xmlDestinatario;
        if (!r.situacao.isEmpty()) r.descricaoSituacao = Sql(DescricaoSituacaoNFe_SQL, {{"SITUACAO", r.situacao}}).Text();
        r.EPEC = r.modeloDocumento == QLatin1String("55") &&
                 (r.descricaoRetorno.contains(QLatin1String(" EPEC ")) || r.formaEmissao == QLatin1String("4"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        throw rtl::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ") + kCR +
                             ExceptionMessage(ex));
    }
}

void EnvioNFe::tratarRetornoNFe(long long idNota, const TRetornoManager& e, TRetornoManager& r, const QString& forma) {
    try {
        // The authority's code and text read together: a registration is told by both.
        const QString t = (e.situacao + u' ' + e.descricaoSituacao).toUpper();
        const auto tem = [&t](const char* s) { return t.contains(QString::fromUtf8(s)); };
        QString codigo, descricao;
        if (forma == QLatin1String("FS-DA") && tem("REGISTRADA") && tem("999")) {
            codigo = QStringLiteral("999");
            descricao = QStringLiteral("NFe emitida em Contingência ") + forma;
        } else if (forma == QLatin1String("CONTINGENCIA") && tem("REGISTRADA")) {
            codigo = QStringLiteral("999");
            descricao = QStringLiteral("MDFe emitido em Contingência");
        } else if (forma == QLatin1String("DPEC") && tem("DPEC") && tem("124") && tem("RECEBIDO")) {
            codigo = QStringLiteral("124");
            descricao = QStringLiteral("NFe emitida em Contingência ") + forma;
        } else if (forma == QLatin1String("EPEC") && tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD"))) {
            codigo = QStringLiteral("124");
            descricao = QStringLiteral("NFe emitida em Contingência ") + forma;
        }
        completarRetornoNFe(e, r, idNota);
        if (r.EPEC && r.codigoRetorno == QLatin1String("468"))
            r.descricaoRetorno += kCR + QStringLiteral("Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                                                       "Trasmissão da NFe Novamente.");
        if (!codigo.isEmpty()) {
            r.codigoRetorno = codigo;
            r.descricaoRetorno = descricao;
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
            r.descricaoFormaEmissao = forma;
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        throw rtl::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! ") + kCR + ExceptionMessage(ex));
    }
}

void EnvioNFe::gravarSituacaoNFe(TRetornoManager& r, bool enviaEPEC) {
    const long long id = r.id_documento;
    if (r.situacao == QLatin1String("A")) {
        // The authorised XML is the fiscal record: a note without it is not set authorised.
        if (!setarNFeAutorizadaComXml(r)) p_.exibirLog(SemXmlAutorizado(QStringLiteral("NFe"), r), clRed);
    } else if (r.situacao == QLatin1String("G")) {
        setarNFeDenegada(id);
    } else if (r.situacao == QLatin1String("C")) {
        if (GanchosEnvio().SetarNFeCancelada) GanchosEnvio().SetarNFeCancelada(p_, r);
    } else if (r.situacao == QLatin1String("P")) {
        setarNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (r.EPEC && enviaEPEC) enviarNFe(QString::number(id), r);
    } else if (r.situacao == QLatin1String("D")) {
        setarNFeDigitacao(id);
        p_.setarFormaEmissao(id, 1, QString());
    }
}

void EnvioNFe::remarcarNotas(Query& selecao) {
    try {
        TabSheet* aba = p_.PageControl1->ActivePage();
        Query* lista = aba == p_.TabSheetRomaneio ? p_.Q_Romaneio : aba == p_.TabSheetOrdemCompra ? p_.Q_OrdemCompra : aba == p_.TabSheetNFe ? p_.Q_NFe
                       : aba == p_.TabSheetNFSe     ? p_.Q_NFSe
                                                    : nullptr;
        if (!lista) return;
        reabrirComSelecao(*lista, selecao, QStringLiteral("ID_NOTA_FISCAL"));
        if (aba == p_.TabSheetNFe && platform::db::TemLinhas(*lista)) {
            const bool cancelada = platform::db::TextoCampo(*lista, "SITUACAO") == QLatin1String("C");
            p_.GroupCancelamento->setVisible(cancelada);
            if (cancelada) p_.lblCancelamento->SetCaption(platform::db::TextoCampo(*lista, "PROTOCOLO_CANCELAMENTO"));
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p_.exibirLog(ExceptionMessage(e), clBlack);
    }
}

// ---- the resolve ----------------------------------------------------------------------------

void EnvioNFe::resolverNFeFacade(Query& selecao) {
    // 1.
    p_.RichProgresso->clear();
    const int modo = p_.formaEmissaoAtual().codigo;
    if (modo != 1 && modo != 3) {
        avisa(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
    platform::fiscal::TspdNFe& kit = *p_.spdNFe;
    // 2. The whole batch of the current note's receipt.
    bool loteResolvido = false;
    if (platform::db::TemLinhas(selecao)) {
        selecao.First();
        const QString numeroRecibo = platform::db::TextoCampo(selecao, "NUMERO_RECIBO");
        if (!numeroRecibo.isEmpty() && platform::db::TextoCampo(selecao, "SITUACAO") == QLatin1String("P")) {
            Sql doRecibo(NotasDoRecibo_SQL, {{"P_RECIBO", numeroRecibo}});
            Query& notas = doRecibo.Open();
            const int quantidade = platform::db::TemLinhas(notas) ? int(notas.FieldByName(QStringLiteral("QTDE_NFE")).AsInteger()) : 0;
            if (quantidade > 1) {
                const QString resposta = kit.ConsultarRecibo(numeroRecibo);
                p_.validaException(resposta);
                const TRetornoRecibo recibo = ParseSefazReturnRecibo(resposta, quantidade);
                if (recibo.cStat == QLatin1String("104") &&
                    MessageDlg(QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?"),
                               MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
                    loteResolvido = true;
                    for (const TRetornoManager& entrada : recibo.protNFe) {
                        if (!notas.Locate(QStringLiteral("CHAVE_ACESSO"), entrada.chaveAcesso)) continue;
                        if (platform::db::TextoCampo(notas, "SITUACAO") != QLatin1String("P")) continue;
                        const long long id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
                        try {
                            TRetornoManager r, saida;
                            completarRetornoNFe(entrada, r, id);
                            gravarArquivoDestinatario(id, entrada.chaveAcesso);
                            resolverNFe(id, entrada.chaveAcesso, saida, r);
                        } catch (const rtl::EAbort&) {
                            throw;
                        } catch (const std::exception& e) {
                            p_.exibirLog(ExceptionMessage(e), clRed);
                        }
                    }
                }
            }
        }
    }
    // 3. Note by note.
    if (!loteResolvido) {
        if (!validarSelecaoOperacao(selecao, u'R')) return;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            const QString chave = platform::db::TextoCampo(selecao, "CHAVE_ACESSO");
            try {
                if (!chave.isEmpty()) {
                    p_.exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
                    TRetornoManager r, saida;
                    consultarNFe(chave, r, id);
                    gravarArquivoDestinatario(id, chave);
                    resolverNFe(id, chave, saida, r);
                } else {
                    p_.exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
                    setarNFeDigitacao(id);
                    p_.exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
                }
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // One note's failure does not keep the others from being resolved.
                p_.exibirLog(ExceptionMessage(e), clRed);
            }
            p_.exibirLog(QString(), clBlack);
        }
    }
    // 4.
    remarcarNotas(selecao);
    gancho(GanchosEnvio().EnviarFaturamentoSupplierPay, selecao);
    gancho(GanchosEnvio().SolicitarBoletosSupplierPay, selecao);
    gancho(GanchosEnvio().CapturarCartao, selecao);
    gancho(GanchosEnvio().GerarBoletos, selecao);
    if (GanchosEnvio().CancelarSupplierPay && selecao.Active())
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            GanchosEnvio().CancelarSupplierPay(p_, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
}

void EnvioNFe::consultarNFe(const QString& chave, TRetornoManager& retorno, long long idNota) {
    if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
    const QString resposta = p_.spdNFe->ConsultarNF(chave);
    // A failed query is no answer: read as one it would send the note back to typing.
    p_.validaException(resposta);
    TRetornoManager entrada;
    try {
        entrada = ParseSefazReturn(resposta);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!resposta.contains(QLatin1String("cStat"))) throw;
        entrada = retornoPorTags(resposta);
    }
    if (entrada.situacao.trimmed().isEmpty())
        throw rtl::Exception(QStringLiteral("A resposta da SEFAZ à consulta da NFe ") + chave + QStringLiteral(" não trouxe o código de retorno."));
    if (entrada.chaveAcesso.isEmpty()) entrada.chaveAcesso = chave;
    completarRetornoNFe(entrada, retorno, idNota);
}

void EnvioNFe::resolverNFe(long long idNota, const QString& chave, TRetornoManager& saida, const TRetornoManager& entrada) {
    Q_UNUSED(idNota);
    try {
        const QString& s = entrada.situacao;
        saida = entrada;
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("RECEBIDA")) {
            // Still in processing at the authority: the note stays "P", the answer told as news.
            p_.exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            p_.exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
            p_.validaException(chave);
            p_.exibirLog(linhaCodigo(saida, QStringLiteral("NFe")), clBlack);
            return;
        }
        p_.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        gravarSituacaoNFe(saida, true);
        p_.exibirRetorno(saida, QStringLiteral("NFe"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p_.exibirLog(ExceptionMessage(e), clRed);
    }
}

// ---- the buttons ----------------------------------------------------------------------------

// ---- the complete EPEC batch ------------------------------------------------------------------

void TF_eDoc_Nativo::enviar_nfeEpec_completo(platform::db::DataSet& q_notas) {
    try {
        if (!spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
        // 1.
        struct Nota {
            long long id;
            QString chave, xml;
        };
        std::vector<Nota> notas;
        QString lote;
        for (; !q_notas.Eof(); q_notas.Next()) {
            notas.push_back({q_notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(),
                             q_notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                             q_notas.FieldByName(QStringLiteral("ARQUIVO_NFE")).AsString()});
            lote += notas.back().xml;
        }
        // 2., 3.
        const QString resposta = spdNFe->EnviarNF(QStringLiteral("1"), lote, false);
        validaException(resposta);
        const TRetornoManager envio = ParseSefazReturnLote(resposta);
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        // 4.
        if (envio.situacao != QLatin1String("103")) return;
        // 5.
        const QString consulta = spdNFe->ConsultarRecibo(envio.recibo);
        validaException(consulta);
        const TRetornoRecibo recibo = ParseSefazReturnRecibo(consulta);
        // 6.
        EnvioNFe envioNFe(*this);
        for (TRetornoManager entrada : recibo.protNFe) {
            const auto nota = std::find_if(notas.begin(), notas.end(), [&](const Nota& n) { return n.chave == entrada.chaveAcesso; });
            if (nota == notas.end()) continue;
            if (!envio.recibo.isEmpty()) gravarReciboNFe(nota->id, envio.recibo);
            envioNFe.gravarArquivoDestinatario(nota->id, nota->chave);
            entrada.xmlDestinatario = nota->xml;
            TRetornoManager r;
            envioNFe.tratarRetornoNFe(nota->id, entrada, r, formaEmissaoAtual().descricao);
            // The notes are already registered: nothing goes again from here.
            envioNFe.gravarSituacaoNFe(r, false);
            exibirRetorno(r, QStringLiteral("NFe"));
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 7.
        throw rtl::Exception(ExceptionMessage(e));
    }
}

void EnviarEmailTransportadora(TPainelEDoc& p, Query& notas, const AnexosNotificacao& anexar) {
    // 1.
    QList<long long> enviadas;
    QHash<QString, QString> xmlPorChave;
    QString notaFinal;
    long long empresa = 0;
    if (notas.Active())
        for (notas.First(); !notas.Eof(); notas.Next()) {
            if (platform::db::TextoCampo(notas, "SITUACAO") != QLatin1String("A")) continue;
            enviadas << notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            if (anexar) xmlPorChave.insert(platform::db::TextoCampo(notas, "CHAVE_ACESSO"), platform::db::TextoCampo(notas, "ARQUIVO_NFE"));
            notaFinal = platform::db::TextoCampo(notas, "ID_NOTA_FISCAL");
            empresa = notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        }
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, enviadas);
    Sql transportadoras(Q_Transportadora_SQL, {});
    Query& t = transportadoras.Open();
    if (t.IsEmpty()) return;
    // 2.
    p.exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."), clBlack);
    t.First();
    while (!t.Eof()) {
        // 3.
        const long long romaneio = t.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
        const QString transportadora = platform::db::TextoCampo(t, "SEQUENCIAL_TRANSPORTADORA");
        Sql autoTexto(QryAutoTexto_SQL, {{"ID_AUTO_TEXTO", t.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value()}});
        Query& a = autoTexto.Open();
        Sql dados(Q_DadosEmailTransp_SQL, {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_TRANSPORTADORA", transportadora.toLongLong()}});
        Query& d = dados.Open();
        const QString placa = platform::db::TextoCampo(t, "PLACA_VEICULO"), razaoTransportadora = platform::db::TextoCampo(t, "RAZAO_SOCIAL");
        const QString razaoEmpresa = d.IsEmpty() ? QString() : platform::db::TextoCampo(d, "RAZAO_SOCIAL");
        const auto substitui = [&](QString s) {
            s.replace(QStringLiteral("<placa_veiculo>"), placa, Qt::CaseInsensitive);
            s.replace(QStringLiteral("<sequencial_romaneio>"), QString::number(romaneio), Qt::CaseInsensitive);
            s.replace(QStringLiteral("<razao_social_empresa>"), razaoEmpresa, Qt::CaseInsensitive);
            s.replace(QStringLiteral("<razao_social_transportadora>"), razaoTransportadora, Qt::CaseInsensitive);
            return s;
        };
        const QString assunto = a.IsEmpty() ? QString() : substitui(platform::db::TextoCampo(a, "ASSUNTO"));
        QString mensagem = a.IsEmpty() ? QString() : substitui(platform::db::TextoCampo(a, "MENSAGEM"));
        // 4. and 5. A group: the run of one load's rows, cut after ten notes.
        QString lista;
        QStringList chaves;
        int quantidade = 0;
        const QString crlf = QStringLiteral("\r\n");
        while (!t.Eof() && t.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() == romaneio && quantidade < 10) {
            lista += QStringLiteral("     Pedido: ") + platform::db::TextoCampo(t, "SEQUENCIAL_PEDIDO") + crlf + QStringLiteral("     Nota: ") + platform::db::TextoCampo(t, "NOTA_SAIDA") +
                     crlf + QStringLiteral("     Data: ") +
                     t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) + crlf +
                     QStringLiteral("     Chave de Acesso: ") + platform::db::TextoCampo(t, "CHAVE_ACESSO") + crlf + QStringLiteral("     Peso Bruto: ") +
                     platform::db::TextoCampo(t, "PESO_BRUTO") + QStringLiteral(" Kg ") + crlf + QStringLiteral("     Valor Total: R$ ") + platform::db::TextoCampo(t, "VALOR_TOTAL") +
                     crlf + crlf;
            chaves << platform::db::TextoCampo(t, "CHAVE_ACESSO");
            ++quantidade;
            t.Next();
        }
        if (quantidade == 10 && !t.Eof() && t.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() == romaneio)
            lista += QStringLiteral("CONTINUE...");
        mensagem.replace(QStringLiteral("<lista_dados_notas>"), lista, Qt::CaseInsensitive);
        // 6. and 7.
        if (d.IsEmpty()) {
            p.exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (") + transportadora + QStringLiteral(") configurado!"), clBlack);
            continue;
        }
        if (a.IsEmpty()) {
            p.exibirLog(QStringLiteral("Texto de E-mail da Transportadora (") + transportadora + QStringLiteral(") não configurado!"), clBlack);
            continue;
        }
        bool enviado = false;
        for (d.First(); !d.Eof(); d.Next()) {
            try {
                const long long id = Sql(ProximaNotificacao_SQL, {}).Value().toLongLong();
                // The notification and its files are one unit: a failing file leaves no row of the
                // address behind, and no later rollback can take the files from a queued e-mail.
                platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
                    Sql(Q_InserirNotificacao_SQL, {{"ID_NOTIFICACAO", id},
                                                   {"ID_PROCESSO_NOTIFICACAO", a.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value()},
                                                   {"REMETENTE", platform::db::TextoCampo(d, "REMETENTE")},
                                                   {"DESTINATARIO", platform::db::TextoCampo(d, "DESTINO")},
                                                   {"ASSUNTO", assunto},
                                                   {"MENSAGEM", mensagem},
                                                   {"CHAVE", notaFinal},
                                                   {"CODIGO_EMPRESA", empresa}})
                        .Exec();
                    if (!anexar) return;
                    for (const QString& chave : chaves) {
                        // A note without its XML has nothing to attach.
                        const QString xml = xmlPorChave.value(chave);
                        if (!xml.isEmpty()) anexar(id, chave, xml);
                    }
                });
                enviado = true;
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception&) {
                p.exibirLog(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), clBlack);
            }
        }
        if (enviado)
            p.exibirLog(QStringLiteral("E-mail do Romaneio (") + QString::number(romaneio) + QStringLiteral(") enviado para Transportadora (") +
                            transportadora + QStringLiteral(")."),
                        clBlack);
    }
    // 8.
    p.exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."), clBlack);
}

void EnviarEmailTransportadora(TF_eDoc_Nativo& p, Query& notas) {
    EnviarEmailTransportadora(p, notas, [&p](long long id, const QString& chave, const QString& xml) {
        Sql(QryInserirAnexoNotificacao_SQL, {{"ID_NOTIFICACAO", id}, {"ANEXO", xml.toUtf8()}, {"NOME_ARQUIVO", chave + QStringLiteral(".xml")}}).Exec();
        if (!p.spdNFe) return;
        const QString pdf = p.GetNomeDiretorioTemp() + chave + QStringLiteral(".pdf");
        const QString arquivo = p.spdNFe->ExportarDanfe(QStringLiteral("1"), xml, QString(), 1, pdf, false);
        p.validaException(arquivo);
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(pdf));
        const QByteArray bytes = f.readAll();
        f.close();
        f.remove();
        Sql(QryInserirAnexoNotificacao_SQL, {{"ID_NOTIFICACAO", id}, {"ANEXO", bytes}, {"NOME_ARQUIVO", chave + QStringLiteral(".pdf")}}).Exec();
    });
}

void enviarEmailsRomaneio(TF_eDoc_Nativo& painel) {
    if (!painel.TabSheetRomaneio->TabVisible()) return;
    Query* selecao = painel.selecionarNFe();
    if (!selecao) return;
    // The e-mails never undo the send that came before them.
    try {
        EnviarEmailTransportadora(painel, *selecao);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        painel.exibirLog(ExceptionMessage(e), clRed);
    }
    if (GanchosEnvio().EmailExpedicao) GanchosEnvio().EmailExpedicao(painel, *selecao);
}

void RegistraEnvioNFeNativo() {
    Ganchos().Envia = [](TF_eDoc_Nativo& p) { EnvioNFe(p).enviarNFeFacade(*p.selecionarNFe()); };
    Ganchos().Resolve = [](TF_eDoc_Nativo& p) { EnvioNFe(p).resolverNFeFacade(*p.selecionarNFe()); };
}

}  // namespace edoc
