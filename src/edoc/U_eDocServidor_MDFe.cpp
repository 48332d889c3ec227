// The document-server panel's manifest send, answers, resolve, status and mode.
#include "edoc/U_eDocServidor_MDFe.h"
#include "platform/db/DataSet.h"

#include <QRegularExpression>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "platform/db/Linhas.h"
#include "platform/rtl/ScopeExit.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocServidor_MDFe_SQL.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_MDFe_Acoes.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;
using namespace platform::ui;

VELMO_SQL_CATALOG(eDocServidorMDFe, NumeroLoteMDFe_SQL);

namespace {

const QString kCR = QStringLiteral("\r");
const QString kSomenteDigitacaoMDFe = QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                                     "Utilize o botão resolver caso tenha MDFe em Processamento.");
const QString kCamposLote = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote");
const QString kConsultaChave = QStringLiteral(
    "/VoruzizEROVad/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
    "nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=");

QStringList linhas(const QString& resposta) {
    QStringList out;
    for (const QString& l : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}

// A statement that commits by itself; a failure raises the prefix and the database's text.
int grava(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    int linhasAfetadas = 0;
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            linhasAfetadas = int(Sql(sql, params).Exec());
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
    return linhasAfetadas;
}


TFormaEmissao formaMDFe(TF_eDoc& p) {
    TFormaEmissao f;
    if (p.comboModo->ItemIndex() == 1) {
        f.codigo = 2;
        f.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        f.codigo = 1;
        f.descricao = QStringLiteral("NORMAL");
    }
    return f;
}

void setarFormaEmissaoMDFe(TF_eDoc& p, TMDFe& m) {
    const TFormaEmissao f = formaMDFe(p);
    m.descricaoFormaEmissao = f.descricao;
    grava(SetarFormaEmissaoMDFe_SQL,
          {{QStringLiteral("forma"), int(f.codigo)}, {QStringLiteral("justificativa"), p.retornarMotivoContingencia()}, {QStringLiteral("id_mdfe"), m.id_mdfe}},
          QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

void setarMDFeProcessamento(long long id) {
    grava(SetarMDFeProcessamento_SQL, {{QStringLiteral("id_mdfe"), id}}, QStringLiteral("Problemas ao setar a MDFe em processamento") + kCR);
}

// The send's mark: another station's send of the same manifest meanwhile is refused.
void marcarMDFeEnvio(long long id) {
    if (grava(MarcarMDFeEnvio_SQL, {{QStringLiteral("id_mdfe"), id}}, QStringLiteral("Problemas ao setar a MDFe em processamento") + kCR) == 0)
        throw rtl::Exception(kSomenteDigitacaoMDFe);
}

QString corte(const QString& t) { return t.left(1800).trimmed(); }

}  // namespace

void Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            Sql(RegistraLogRetorno_SQL,
                {{QStringLiteral("form"), form}, {QStringLiteral("action"), action}, {QStringLiteral("observacao"), observacao}})
                .Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The audit row never stops the action it records.
    }
}

// ---- send ---------------------------------------------------------------------------------------

void enviarMDFeFacade(TF_eDoc& p, Query& selecao) {
    // 1. The manifest the selection stands on.
    if (selecao.Active() && !selecao.IsEmpty() &&
        Sql(NotaPendenteMDFe_SQL, {{QStringLiteral("id_mdfe"), qint64(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger())}}).Value().toInt() > 0) {
        MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + platform::db::TextoCampo(selecao, "NUMERO_MDFE") + kCR +
                       QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 2.
    if (!validarSelecaoOperacaoMDFe(p, selecao, 'E')) return;
    guardarSelecaoMDFe(p, selecao, [&] {
        if (selecao.Active() && !selecao.IsEmpty()) consultarStatusServicoMDFe(p);
        p.RichProgresso->clear();
        TRetornoManager r;
        enviarLoteMDFe(p, selecao, r);
        p.exibirLog(QString(), clBlack);
        remarcarSelecaoMDFe(p, selecao);
    });
}

void enviarLoteMDFe(TF_eDoc& p, Query& selecao, TRetornoManager& retorno) {
    // 1.
    if (p.retornarNumeracaoAutomatica(QStringLiteral("MDFE")) == QLatin1String("1"))
        throw rtl::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r"
                                            "      automática ativa no ManagerEdoc."));
    // 2.
    p.exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    const QString lote = QString::number(Sql(NumeroLoteMDFe_SQL, {}).Value().toLongLong());
    QStringList texto{QStringLiteral("Formato=tx2")};
    // 3. A manifest taken meanwhile stops the send before anything is posted; this send's marks
    // go back to typing.
    QList<long long> marcados;
    QString ultimo;
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            TMDFe m;
            m.id_mdfe = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
            ultimo = platform::db::TextoCampo(selecao, "NUMERO_MDFE");
            setarFormaEmissaoMDFe(p, m);
            marcarMDFeEnvio(m.id_mdfe);
            marcados << m.id_mdfe;
            montarTX2MDFe(p, m, lote);
            texto << m.MDFe;
            p.exibirLog(QStringLiteral("MDFe ") + ultimo + QStringLiteral(" adicionado ao lote."), clBlack);
        }
    } catch (...) {
        for (long long id : marcados) setarSituacaoMDFeDigitacao(id);
        throw;
    }
    // 4.
    p.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    const QString resposta = p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/envia"),
                                             {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(texto.join(QStringLiteral("\r\n")))}, true);
    // 5.
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"), QStringLiteral("Retorno MDFE - ") + ultimo + QStringLiteral(" - ") + corte(resposta));
    p.validaException(resposta);
    // 6.
    const QString& d = p.servidor.delimitador;
    QStringList consultas;
    for (QString linha : linhas(resposta)) {
        if (!linha.contains(QLatin1String("999")) && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
            const qsizetype i = linha.indexOf(d);
            linha = i >= 0 ? linha.mid(i + d.size()) : QString();
        }
        const QString chave = linha.section(d, 0, 0);
        if (chave.trimmed().isEmpty()) continue;
        consultas << linhas(p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/consulta?Campos=") + kCamposLote + QStringLiteral("&Filtro=chave=") +
                                           TClienteServidorEdoc::codifica(chave.trimmed())));
    }
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                         QStringLiteral("Consulta MDFE - ") + ultimo + QStringLiteral(" - ") + corte(consultas.join(QStringLiteral("\r\n"))));
    // 7.
    const QString modo = formaMDFe(p).descricao;
    for (const QString& linha : consultas) {
        try {
            const QString chave = linha.section(d, 1, 1);
            long long id = 0;
            if (selecao.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
            TRetornoManager r = lerRetornoDocumento(id, chave, modo, linha, d, TAbaRetorno::MDFe);
            r.descricaoFormaEmissao = modo;
            gravarRetornoMDFe(p, r, false);
            exibirRetornoMDFe(p, r);
            retorno = r;
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            p.exibirLog(ExceptionMessage(e), clRed);
        }
    }
}

// ---- storing one answer -------------------------------------------------------------------------

void gravarXMLMDFe(TF_eDoc& p, const TRetornoManager& r) {
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") +
                                 TClienteServidorEdoc::codifica(r.chaveAcesso));
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // An error answer never replaces the stored XML.
    if (xml.isEmpty() || xml.toUpper().contains(QLatin1String("EXCEPTION"))) return;
    grava(GravarXMLMDFe_SQL, {{QStringLiteral("xml"), xml}, {QStringLiteral("id_mdfe"), qint64(r.id_documento)}},
          QStringLiteral("Problemas ao setar o XML no MDFe!") + kCR);
}

QString retornarXMLCancelamentoMDFe(TF_eDoc& p, const QString& chave) {
    try {
        const QString resposta = p.servidor.get(
            QStringLiteral("/VoruzizEROVad/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") +
            TClienteServidorEdoc::codifica(chave));
        p.validaException(resposta);
        QString xml = resposta.mid(9);
        const QString fim = QStringLiteral("</procCancMDFe>");
        const qsizetype f = xml.indexOf(fim);
        if (f >= 0) xml.truncate(f + fim.size());
        return xml;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

void setarSituacaoMDFeCancelado(TF_eDoc& p, const QString& chave, long long id_mdfe) {
    const TRetornoManager consulta = consultarMDFePorChave(p, chave, id_mdfe);
    const QString xml = retornarXMLCancelamentoMDFe(p, chave);
    edoc::setarSituacaoMDFeCancelado(id_mdfe, xml, consulta.dataCancelamento);
}

void gravarRetornoMDFe(TF_eDoc& p, TRetornoManager& r, bool resolve) {
    gravarXMLMDFe(p, r);
    const QString& s = r.situacao;
    const long long id = r.id_documento;
    if (s == QLatin1String("E")) {
        grava(SetarMDFeEncerrada_SQL,
              {{QStringLiteral("data"), r.dataEncerramento}, {QStringLiteral("protocolo"), r.protocoloEncerramento}, {QStringLiteral("id_mdfe"), id}},
              QStringLiteral("Problemas ao setar a MDFe para Encerrada") + kCR);
    } else if (s == QLatin1String("A")) {
        grava(SetarMDFeAutorizada_SQL,
              {{QStringLiteral("data"), r.dataAutorizacao}, {QStringLiteral("protocolo"), r.protocolo}, {QStringLiteral("id_mdfe"), id}},
              QStringLiteral("Problemas ao setar a MDFe para Autorizada") + kCR);
    } else if (s == QLatin1String("G")) {
        setarSituacaoMDFeDenegado(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoMDFeCancelado(p, r.chaveAcesso, id);
    } else if (s == QLatin1String("P")) {
        setarMDFeProcessamento(id);
    } else if (s == QLatin1String("D") && resolve) {
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(p, r.chaveAcesso);
    }
}

void exibirRetornoMDFe(TF_eDoc& p, const TRetornoManager& r) { exibirLinhaRetornoMDFe(p, r); }

void descartarMDFe(TF_eDoc& p, const QString& chave) {
    try {
        p.validaException(p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/descarta"), {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)}));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + ExceptionMessage(e));
    }
}

TRetornoManager consultarMDFePorChave(TF_eDoc& p, const QString& chave, long long id_mdfe) {
    // The manifest's own issuer, which may be another company than the session's.
    const QVariant cnpj = Sql(EmitenteMDFe_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}}).Value();
    p.carregarParametrosEdoc(cnpj.isNull() || cnpj.toString().trimmed().isEmpty() ? QVariant() : cnpj);
    const QString resposta = p.servidor.get(kConsultaChave + TClienteServidorEdoc::codifica(chave));
    p.validaException(resposta);
    return lerRetornoConsulta(linhas(resposta).value(0), id_mdfe, p.servidor.delimitador, TAbaRetorno::MDFe);
}

// ---- resolve ------------------------------------------------------------------------------------

void resolverMDFeFacade(TF_eDoc& p, Query& selecao) {
    // The selection checked before the guard; the status query first inside it.
    resolverSelecaoMDFe(
        p, selecao, [&p] { return formaMDFe(p); }, [&] { return validarSelecaoOperacaoMDFe(p, selecao, 'R'); },
        [&] {
            if (selecao.Active() && !selecao.IsEmpty()) consultarStatusServicoMDFe(p);
            return true;
        });
}

void resolverMDFe(TF_eDoc& p, long long id_mdfe, const QString& chave, TRetornoManager& retorno) {
    try {
        // 1.
        p.exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        retorno = consultarMDFePorChave(p, chave, id_mdfe);
        if (!pendenteNoResolveMDFe(retorno.situacao)) {
            // 2.
            if (retorno.descricaoRetorno.isEmpty())
                retorno.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        } else {
            // 3.
            p.exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            p.exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
            QString resposta;
            try {
                resposta = p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/resolve"),
                                           {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)}, true);
                Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                                     QStringLiteral("Resolve MDFE - ") + (p.Q_MDFe && p.Q_MDFe->Active() ? platform::db::TextoCampo(*p.Q_MDFe, "NUMERO_MDFE") : QString()) + QStringLiteral(" - ") + corte(resposta));
                p.validaException(resposta);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                setarSituacaoMDFeDigitacao(id_mdfe);
                if (!ExceptionMessage(e).contains(QLatin1String("EspdManCTeHandleNotFoundException"))) descartarMDFe(p, chave);
                throw;
            }
            // 4.
            retorno = lerRetornoDocumento(id_mdfe, chave, QString(), resposta, p.servidor.delimitador, TAbaRetorno::MDFe,
                                          [&p](const QString& c, std::int64_t id) { return consultarMDFePorChave(p, c, id); });
        }
        // 5.
        p.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        gravarRetornoMDFe(p, retorno, true);
        exibirRetornoMDFe(p, retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

// ---- status and mode ----------------------------------------------------------------------------

void consultarStatusServicoMDFe(TF_eDoc& p) {
    if (!p.btnAtualizaStatus->isEnabled()) return;
    try {
        p.btnAtualizaStatus->setEnabled(false);
        p.exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString resposta = p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/status"));
        if (p.verificarCertificadoVencido(resposta)) return;
        p.validaException(resposta);
        lerStatusMDFe(p, resposta);
        p.RichProgresso->clear();
        p.TimerAtualizaStatus->SetEnabled(true);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

void lerStatusMDFe(TF_eDoc& p, const QString& resposta) {
    const auto limpa = [](QString t) { return t.replace(u'|', u' ').replace(u';', u' ').trimmed(); };
    const auto depois = [](const QString& t, const QString& marca, int extra = 0) {
        const qsizetype i = t.indexOf(marca);
        return i < 0 ? t : t.mid(i + marca.size() + extra);
    };
    // 1.
    QString s = depois(resposta, QStringLiteral("AMBIENTE="));
    p.lblAmbiente->SetCaption(limpa(s.left(s.indexOf(QLatin1String("MODOATUAL")))));
    // 2.
    s = depois(s, QStringLiteral("MODOATUAL="));
    const QString modo = (s.left(10).toUpper().contains(QLatin1String("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    p.comboModo->SetItemIndex(modo == QLatin1String("Normal") ? 0 : 1);
    p.GroupBoxMotivoContingencia->setVisible(p.comboModo->ItemIndex() == 1);
    // 3.
    s = depois(s, QStringLiteral("NORMAL="), 4);
    const qsizetype fim = s.indexOf(QStringLiteral("[Estatística]"));
    p.lblSefaz->SetCaption(limpa(fim < 0 ? s : s.left(fim)));
}

void alterarModoMDFe(TF_eDoc& p, const QString& modo) {
    try {
        p.RichProgresso->clear();
        p.exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString resposta = p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/modo?Modo=") + TClienteServidorEdoc::codifica(modo));
        p.exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        p.validaException(resposta);
        p.validarModo(resposta);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            p.GroupBoxMotivoContingencia->show();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        } else {
            p.GroupBoxMotivoContingencia->hide();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), MsgDlgType::mtInformation, mbOK);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + kCR + ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
        try {
            consultarStatusServicoMDFe(p);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e2) {
            p.exibirLog(ExceptionMessage(e2), clRed);
        }
    }
}

// ---- cancellation -------------------------------------------------------------------------------

void cancelarMDFeFacade(TF_eDoc& p) {
    Query& selecao = selecionarMDFe(p);
    if (!selecaoCancelavelMDFe(selecao)) return;
    if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    p.vDadosCancelamento = {};
    {
        auto* dialogo = Form::Create<TF_eDocCancelamento>(&p, p);
        F_eDocCancelamento = dialogo;
        rtl::ScopeExit libera{[dialogo] {
            F_eDocCancelamento.Clear();
            dialogo->Free();
        }};
        dialogo->MemoJustificativaCancelamento->clear();
        dialogo->validaReimpressao(QStringLiteral("0"));
        dialogo->ShowModal();
    }
    if (!p.vDadosCancelamento.confirmado) return;
    const QString justificativa = p.vDadosCancelamento.justificativa;
    try {
        consultarStatusServicoMDFe(p);
        paraCadaMDFe(p, selecao, [&](long long id_mdfe) { cancelarMDFe(p, id_mdfe, justificativa); });
    } catch (...) {
        remarcarSelecaoMDFe(p, selecao);
        throw;
    }
}

void cancelarMDFe(TF_eDoc& p, long long id_mdfe, const QString& justificativa) {
    // 1.
    Sql consulta(EventoMDFe_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}});
    Query& evento = consulta.Open();
    if (!eventoAutorizadoMDFe(evento, QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"))) return;
    const QString chave = platform::db::TextoCampo(evento, "CHAVE_ACESSO"), dhEvento = platform::db::TextoCampo(evento, "DATA_HORA_EVENTO");
    // 2.
    setarMDFeProcessamento(id_mdfe);
    // 3.
    cancelarEmTransacaoMDFe(p, [&] {
        // 4. Each value encoded, so a justification with "&" or "=" arrives whole.
        const QString resposta = p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/cancela"),
                                                 {QStringLiteral("ChaveNota=") + TClienteServidorEdoc::codifica(chave),
                                                  QStringLiteral("Justificativa=") + TClienteServidorEdoc::codifica(justificativa),
                                                  QStringLiteral("DHEvento=") + TClienteServidorEdoc::codifica(dhEvento)},
                                                 true);
        p.validaException(resposta);
        // 5.
        validaRetornoCancelamentoMDFe(p, resposta, id_mdfe, justificativa, chave);
    });
}

QString validaRetornoCancelamentoMDFe(TF_eDoc& p, const QString& resposta, long long id_mdfe, const QString& justificativa,
                                      const QString& chave) {
    const QString& d = p.servidor.delimitador;
    const QString texto = linhas(resposta).value(0);
    const QString protocolo = texto.section(d, 0, 0), codigo = texto.section(d, 1, 1).trimmed(), mensagem = texto.section(d, 2);
    if (codigo != QLatin1String("135")) throw rtl::Exception(mensagem);
    const QString xml = retornarXMLCancelamentoMDFe(p, chave);
    Sql(CancelarMDFe_SQL, {{QStringLiteral("protocolo"), protocolo},
                           {QStringLiteral("justificativa"), justificativa},
                           {QStringLiteral("xml"), xml.isEmpty() ? QVariant() : QVariant(xml)},
                           {QStringLiteral("id_mdfe"), id_mdfe}})
        .Exec();
    p.exibirLog(QString(), clBlack);
    p.exibirLog(mensagem, clGreen);
    return codigo;
}

// ---- closing ------------------------------------------------------------------------------------

void encerrarFacade(TF_eDoc& p) {
    if (!p.PaginaVisivel(p.TabSheetMDFe)) return;
    // The buttons disabled from after the question until the closing's end.
    encerrarSelecaoMDFe(p, [&p](auto&& passos) {
        p.habilitarBotoes(false, false);
        rtl::ScopeExit volta{[&p] { p.habilitarBotoes(true, false); }};
        passos();
    });
}

void encerrarMDFes(TF_eDoc& p, Query& selecao) {
    if (selecao.Active() && !selecao.IsEmpty()) consultarStatusServicoMDFe(p);
    paraCadaMDFe(p, selecao, [&p](long long id_mdfe) { encerrarMDFe(p, id_mdfe); });
}

void encerrarMDFe(TF_eDoc& p, long long id_mdfe) {
    // 1.
    Sql consulta(EventoMDFe_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}});
    Query& evento = consulta.Open();
    if (!eventoAutorizadoMDFe(evento, QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"))) return;
    const QString chave = platform::db::TextoCampo(evento, "CHAVE_ACESSO");
    const auto valor = [&](const char* nome) { return TClienteServidorEdoc::codifica(platform::db::TextoCampo(evento, nome)); };
    // 2.
    p.exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    p.exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
    p.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
    // 3. Each value encoded, as the cancellation's.
    const QString resposta = p.servidor.post(
        QStringLiteral("/VoruzizEROVad/mdfe/encerra"),
        {QStringLiteral("ChaveNota=") + TClienteServidorEdoc::codifica(chave), QStringLiteral("DHEvento=") + valor("DATA_HORA_EVENTO"),
         QStringLiteral("NumProtocolo=") + valor("NUMERO_PROTOCOLO"), QStringLiteral("SequenciaEvento=1"),
         QStringLiteral("DataEncerramento=") + valor("DATA_ENCERRAMENTO_MDFE"), QStringLiteral("CodUfEncerramento=") + valor("EMITENTE_UF_CODIGO_IBGE"),
         QStringLiteral("CodMunicipioEncerramento=") + valor("EMITENTE_MUNICIPIO_CODIGO")},
        true);
    p.validaException(resposta);
    p.exibirLog(resposta.trimmed(), clRed);
    // 4.
    p.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    TRetornoManager r = consultarMDFePorChave(p, chave, id_mdfe);
    if (r.situacao == QLatin1String("E"))
        grava(SetarMDFeEncerrada_SQL,
              {{QStringLiteral("data"), r.dataEncerramento}, {QStringLiteral("protocolo"), r.protocoloEncerramento}, {QStringLiteral("id_mdfe"), id_mdfe}},
              QStringLiteral("Problemas ao setar a MDFe para Encerrada") + kCR);
    exibirRetornoMDFe(p, r);
}

void RegistraMDFeServidor() {
    GanchosAcoes().CancelarMDFe = [](TF_eDoc& p) { cancelarMDFeFacade(p); };
    GanchosPainelServidor& g = GanchosServidor();
    g.EncerrarMDFe = [](TF_eDoc& p) { encerrarFacade(p); };
    g.EnviarMDFe = [](TF_eDoc& p) { enviarMDFeFacade(p, selecionarMDFe(p)); };
    g.ResolverMDFe = [](TF_eDoc& p) { resolverMDFeFacade(p, selecionarMDFe(p)); };
}

}  // namespace edoc
