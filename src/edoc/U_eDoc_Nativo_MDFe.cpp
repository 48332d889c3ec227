// The manifest send and resolve of the in-process panel. A manifest is marked "P" and committed
// before the component is called, so a second station is refused by the typing check; the mark
// itself takes only a manifest still in typing, for the station that checked at the same time.
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "platform/db/DataSet.h"

#include <QFile>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_MDFe_Acoes.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_MDFe_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"
#include "edoc/IDadosCancelamento.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kCRMDFe = QStringLiteral("\r");

platform::fiscal::TspdMDFe& kitMDFe(TF_eDoc_Nativo& p) {
    if (!p.spdMDFe) throw rtl::Exception(QStringLiteral("O componente de MDF-e não foi criado."));
    return *p.spdMDFe;
}

// One committed write; its failure raised with the caller's text before the database's.
long long gravaMDFe(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    long long linhas = 0;
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                                     [&] { linhas = Sql(sql, params).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
    return linhas;
}


void marcarMDFeEnvio(long long id_mdfe) {
    if (gravaMDFe(MarcarMDFeEnvioNativo_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}}, QStringLiteral("Problemas ao setar a MDFe em processamento\r")) == 0)
        throw rtl::Exception(QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
                                            "Processamento."));
}

}  // namespace

// ---- the send -------------------------------------------------------------------------------

void enviarMDFeFacade(TF_eDoc_Nativo& p, Query& selecao) {
    // 1.
    selecao.First();
    if (!selecao.IsEmpty()) {
        Sql nota(Q_NotasRomaneioMDFe_SQL, {{QStringLiteral("id_mdfe"), selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger()}});
        if (!nota.Open().IsEmpty()) {
            MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") + platform::db::TextoCampo(selecao, "NUMERO_MDFE") + kCRMDFe +
                           QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    // 2.
    if (!validarSelecaoOperacaoMDFe(p, selecao, 'E')) return;
    // 3.
    guardarSelecaoMDFe(p, selecao, [&] {
        p.RichProgresso->clear();
        TRetornoManager retorno;
        enviarLoteMDFe(p, selecao, retorno);
        p.exibirLog(QString(), clBlack);
        remarcarSelecaoMDFe(p, selecao);
    });
}

void enviarLoteMDFe(TF_eDoc_Nativo& p, Query& selecao, TRetornoManager& retorno) {
    platform::fiscal::TspdMDFe& kit = kitMDFe(p);
    // 1.
    p.exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
    const QString lote = gerarNumeroLoteMDFe();
    // 2.
    platform::ui::Grid& grade = gradeMDFe(p);
    for (int linha = 0; linha < grade.ViewRowCount(); ++linha) {
        if (!selecao.Locate(QStringLiteral("NUMERO_MDFE"), grade.ViewValue(linha, QStringLiteral("NUMERO_MDFE")))) continue;
        const QString numero = platform::db::TextoCampo(selecao, "NUMERO_MDFE");
        // 2.1.
        QStringList texto{QStringLiteral("Formato=tx2")};
        TMDFe mdfe;
        mdfe.id_mdfe = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
        // 2.2. and 2.3. The mark first, so the form is written only on a manifest this send owns.
        marcarMDFeEnvio(mdfe.id_mdfe);
        setarFormaEmissaoMDFe(p, mdfe);
        // 2.4.
        montarTX2MDFe(p, mdfe, lote);
        texto << mdfe.MDFe;
        // 2.5.
        p.exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
        p.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
        // 2.6.
        const QString xml = kit.ConverterTx2ParaXml(texto.join(QStringLiteral("\r\n")));
        p.validaException(xml);
        const QString assinado = kit.AssinarMDFe(xml);
        p.validaException(assinado);
        const QString resposta = kit.EnviarMDFeSincrono(assinado);
        p.validaException(resposta);
        // 2.7.
        TRetornoManager envio = ParseSefazReturn(resposta);
        if (envio.chaveAcesso.isEmpty()) envio.chaveAcesso = mdfe.chave_acesso;
        // 2.8.
        const QString arquivo = kit.DiretorioXmlDestinatario() + mdfe.chave_acesso + QStringLiteral("-mdfe.xml");
        if (!mdfe.chave_acesso.isEmpty() && QFile::exists(arquivo)) {
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
            gravarXMLMDFe(mdfe.id_mdfe, QString::fromUtf8(f.readAll()).split(u'\n'));
        }
        // 2.9.
        TRetornoManager r;
        EnvioNFe(p).tratarRetornoNFe(mdfe.id_mdfe, envio, r, mdfe.descricaoFormaEmissao);
        r.descricaoFormaEmissao = mdfe.descricaoFormaEmissao;
        // 2.10.
        gravarRetornoMDFe(r, false);
        exibirRetornoMDFe(p, r);
        retorno = r;
    }
    // 3.
    Query& enviados = selecionarMDFe(p);
    gerenciaReenvioEmailsMDFe(p, enviados, true);
}

QString gerarNumeroLoteMDFe() { return Sql(Q_NumeroLoteMDFe_SQL, {}).Text(); }

TFormaEmissao retornarFormaEmissaoMDFe(TF_eDoc_Nativo& p) {
    TFormaEmissao f;
    if (p.comboModo->ItemIndex() == 1) {
        f.codigo = 2;
        f.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        f.codigo = 1;
        f.descricao = QStringLiteral("NORMAL");
    }
    f.MotivoContingencia = p.motivoContingencia();
    return f;
}

void setarFormaEmissaoMDFe(TF_eDoc_Nativo& p, TMDFe& mdfe) {
    const TFormaEmissao f = retornarFormaEmissaoMDFe(p);
    mdfe.descricaoFormaEmissao = f.descricao;
    gravaMDFe(SetarFormaEmissaoMDFeNativo_SQL,
              {{QStringLiteral("forma_emissao"), int(f.codigo)}, {QStringLiteral("justificativa"), f.MotivoContingencia},
               {QStringLiteral("id_mdfe"), mdfe.id_mdfe}},
              QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

void setarMDFeProcessamento(long long id_mdfe) {
    gravaMDFe(SetarMDFeProcessamentoNativo_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}}, QStringLiteral("Problemas ao setar a MDFe em processamento\r"));
}

void gravarXMLMDFe(long long id_mdfe, const QStringList& xml) {
    const QString texto = xml.join(u'\n');
    if (texto.isEmpty()) return;
    gravaMDFe(GravarXMLMDFeNativo_SQL, {{QStringLiteral("arquivo"), texto}, {QStringLiteral("id_mdfe"), id_mdfe}},
              QStringLiteral("Problemas ao setar o XML no MDFe!\r"));
}

// ---- the answer -----------------------------------------------------------------------------

void gravarRetornoMDFe(const TRetornoManager& r, bool resolve) {
    const QString& s = r.situacao;
    const long long id = r.id_documento;
    if (s == QLatin1String("E")) setarMDFeEncerrada(r);
    else if (s == QLatin1String("A")) setarMDFeAutorizada(r);
    else if (s == QLatin1String("G")) setarSituacaoMDFeDenegado(id);
    else if (s == QLatin1String("C")) setarSituacaoMDFeCancelado(id, r.XML.join(u'\n'), r.dataCancelamento);
    else if (s == QLatin1String("P")) setarMDFeProcessamento(id);
    else if (s == QLatin1String("D") && resolve) setarSituacaoMDFeDigitacao(id);
}

void setarMDFeAutorizada(const TRetornoManager& r) {
    if (r.situacao != QLatin1String("A")) return;
    // The authorised XML is the fiscal record: a manifest without it stays in processing.
    if (gravaMDFe(SetarMDFeAutorizadaNativo_SQL,
                  {{QStringLiteral("data"), r.dataAutorizacao}, {QStringLiteral("protocolo"), r.protocolo},
                   {QStringLiteral("id_mdfe"), qint64(r.id_documento)}},
                  QStringLiteral("Problemas ao setar a MDFe para Autorizada\r")) == 0)
        throw rtl::Exception(SemXmlAutorizado(QStringLiteral("MDFe"), r));
}

void setarMDFeEncerrada(const TRetornoManager& r) {
    if (r.situacao != QLatin1String("E")) return;
    gravaMDFe(SetarMDFeEncerradaNativo_SQL,
              {{QStringLiteral("data"), r.dataEncerramento}, {QStringLiteral("protocolo"), r.protocoloEncerramento},
               {QStringLiteral("id_mdfe"), qint64(r.id_documento)}},
              QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"));
}

void exibirRetornoMDFe(TF_eDoc_Nativo& p, const TRetornoManager& r) { exibirLinhaRetornoMDFe(p, r); }

// ---- query and resolve ----------------------------------------------------------------------

namespace {

QString entreTags(const QString& xml, const QString& tag) {
    const QString abre = u'<' + tag + u'>';
    const qsizetype i = xml.indexOf(abre);
    if (i < 0) return {};
    const qsizetype f = xml.indexOf(QStringLiteral("</") + tag + u'>', i);
    if (f < 0) return {};
    return xml.mid(i + abre.size(), f - i - abre.size());
}

}  // namespace

void consultarMDFePorChave(TF_eDoc_Nativo& p, const QString& chave, TRetornoManager& retorno, long long id_mdfe) {
    const QString resposta = kitMDFe(p).ConsultarMDFe(chave);
    p.validaException(resposta);
    TRetornoManager lido;
    try {
        lido = ParseSefazReturn(resposta);
        if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chave;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!resposta.contains(QLatin1String("cStat"))) throw;
        // The answer's own code, protocol and motive when the reader cannot make it out.
        lido = TRetornoManager{};
        lido.situacao = entreTags(resposta, QStringLiteral("cStat"));
        lido.protocolo = entreTags(resposta, QStringLiteral("nProt"));
        lido.descricaoSituacao = entreTags(resposta, QStringLiteral("xMotivo"));
        lido.chaveAcesso = chave;
    }
    EnvioNFe(p).completarRetornoNFe(lido, retorno, id_mdfe);
}

void resolverMDFeFacade(TF_eDoc_Nativo& p, Query& selecao) {
    // No status query here; the selection is checked inside the guard.
    resolverSelecaoMDFe(
        p, selecao, [&p] { return retornarFormaEmissaoMDFe(p); }, [] { return true; },
        [&] { return validarSelecaoOperacaoMDFe(p, selecao, 'R'); });
}

void resolverMDFe(TF_eDoc_Nativo& p, long long id_mdfe, const QString& chave, TRetornoManager& retorno) {
    try {
        // 1.
        p.exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
        TRetornoManager consulta;
        consultarMDFePorChave(p, chave, consulta, id_mdfe);
        retorno = consulta;
        // The kit writes the authorised manifest of the query from the one it kept when it was sent.
        const QString arquivo = kitMDFe(p).DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml");
        if (retorno.situacao == QLatin1String("A") && !chave.isEmpty() && QFile::exists(arquivo)) {
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
            gravarXMLMDFe(id_mdfe, QString::fromUtf8(f.readAll()).split(u'\n'));
        }
        // 2.
        if (pendenteNoResolveMDFe(consulta.situacao)) {
            p.exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            p.exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
        }
        retorno.descricaoFormaEmissao = retornarFormaEmissaoMDFe(p).descricao;
        // 3.
        p.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        gravarRetornoMDFe(retorno, true);
        exibirRetornoMDFe(p, retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

// ---- cancellation ---------------------------------------------------------------------------

namespace {



}  // namespace

void validarSelecaoCancelamentoMDFe(TF_eDoc_Nativo& p, DataSet& selecao) {
    Q_UNUSED(p);
    if (!selecaoCancelavelMDFe(selecao)) throw rtl::EAbort();
}

void cancelarMDFeAcao(TF_eDoc_Nativo& p) {
    Query& selecao = selecionarMDFe(p);
    validarSelecaoCancelamentoMDFe(p, selecao);
    if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"))) return;
    if (!DialogoCancelamento()) return ScreenRegistry::NotAvailable();
    QString justificativa;
    bool confirmado = false;
    Form* dialogo = DialogoCancelamento()(nullptr, p.Q_NFeSelecionada, p.Q_ParametrosVendas, false, [&](QObject* sender) {
        if (auto* d = dynamic_cast<IDadosCancelamento*>(sender)) {
            justificativa = d->justificativaCancelamento();
            confirmado = d->cancelar();
        }
    });
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    if (auto* d = dynamic_cast<IDadosCancelamento*>(dialogo)) {
        d->limpaJustificativa();
        // The reprint value is reset for manifests: nothing is reprinted.
        d->validaReimpressao(0);
    }
    dialogo->ShowModal();
    if (!confirmado) return;
    guardarSelecaoMDFe(p, selecao, [&] { cancelarMDFeFacade(p, selecao, justificativa); });
}

void cancelarMDFeFacade(TF_eDoc_Nativo& p, Query& selecao, const QString& justificativa) {
    paraCadaMDFe(p, selecao, [&](long long id_mdfe) { cancelarMDFe(p, id_mdfe, justificativa); });
}

void cancelarMDFe(TF_eDoc_Nativo& p, long long id_mdfe, const QString& justificativa) {
    platform::fiscal::TspdMDFe& kit = kitMDFe(p);
    // 1.
    Sql q(Q_CancelamentoMDFe_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}});
    Query& m = q.Open();
    if (!eventoAutorizadoMDFe(m, QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"))) return;
    const QString chave = platform::db::TextoCampo(m, "CHAVE_ACESSO"), protocolo = platform::db::TextoCampo(m, "PROTOCOLO"), evento = platform::db::TextoCampo(m, "DATA_HORA_EVENTO"),
                  fuso = platform::db::TextoCampo(m, "FUSO");
    // 2.
    setarMDFeProcessamento(id_mdfe);
    // 3. to 5.
    cancelarEmTransacaoMDFe(p, [&] {
        const QString resposta = kit.CancelarMDFe(chave, protocolo, justificativa, evento, QStringLiteral("1"), fuso);
        p.validaException(resposta);
        const TRetornoManager r = ParseSefazReturnEvento(resposta);
        validaRetornoCancelamentoMDFe(p, r.protocoloCancelamento, r.situacao, r.descricaoSituacao, justificativa, id_mdfe, r.dataCancelamento);
    });
}

QString validaRetornoCancelamentoMDFe(TF_eDoc_Nativo& p, const QString& protocolo, const QString& codigo, const QString& motivo,
                                      const QString& justificativa, long long id_mdfe, const QString& data) {
    if (codigo.trimmed() != QLatin1String("135")) throw rtl::Exception(motivo.isEmpty() ? codigo : motivo);
    Sql(SetarMDFeCancelada_SQL, {{QStringLiteral("protocolo"), protocolo},
                                 {QStringLiteral("justificativa"), justificativa},
                                 {QStringLiteral("data"), data},
                                 {QStringLiteral("id_mdfe"), id_mdfe}})
        .Exec();
    p.exibirLog(QString(), clBlack);
    p.exibirLog(motivo, clGreen);
    return codigo;
}

// ---- closing --------------------------------------------------------------------------------

void encerrarFacade(TF_eDoc_Nativo& p) {
    if (!p.abaMDFeAtiva()) return;
    encerrarSelecaoMDFe(p, [](auto&& passos) { passos(); });
}

void encerrarMDFes(TF_eDoc_Nativo& p, Query& selecao) {
    paraCadaMDFe(p, selecao, [&p](long long id_mdfe) { encerrarMDFe(p, id_mdfe); });
}

void encerrarMDFe(TF_eDoc_Nativo& p, long long id_mdfe) {
    platform::fiscal::TspdMDFe& kit = kitMDFe(p);
    // 1.
    Sql q(Q_EncerramentoMDFeNativo_SQL, {{QStringLiteral("id_mdfe"), id_mdfe}});
    Query& m = q.Open();
    if (!eventoAutorizadoMDFe(m, QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"))) return;
    const QString chave = platform::db::TextoCampo(m, "CHAVE_ACESSO");
    try {
        // 2.
        p.exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            p.exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
            p.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            // 3. Closed in the issuer's own municipality: no closing on another party's behalf.
            const QString resposta = kit.EncerrarMDFe(chave, platform::db::TextoCampo(m, "NUMERO_PROTOCOLO"), platform::db::TextoCampo(m, "DATA_HORA_EVENTO"), QStringLiteral("1"),
                                                      platform::db::TextoCampo(m, "DATA_ENCERRAMENTO_MDFE"), platform::db::TextoCampo(m, "EMITENTE_UF_CODIGO_IBGE"),
                                                      platform::db::TextoCampo(m, "EMITENTE_MUNICIPIO_CODIGO"), platform::db::TextoCampo(m, "FUSO"), QString());
            // 4.
            p.validaException(resposta);
            p.exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        });
        TRetornoManager r;
        consultarMDFePorChave(p, chave, r, id_mdfe);
        setarMDFeEncerrada(r);
        exibirRetornoMDFe(p, r);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // 5.
        MessageDlg(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
                                  "\"Progresso\" !"),
                   MsgDlgType::mtError, mbOK);
        throw;
    }
}

// ---- status and mode ------------------------------------------------------------------------

void consultarStatusServicoMDFe(TF_eDoc_Nativo& p) {
    if (!p.btnAtualizaStatus->isEnabled()) return;
    p.btnAtualizaStatus->setEnabled(false);
    p.exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    try {
        p.atualizarSituacaoSefazMDFe();
        p.TimerAtualizaStatus->SetEnabled(p.spdMDFe && !(velmo::RetornaDataServidor() > p.spdMDFe->GetVencimentoCertificado()));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

void alterarModoMDFe(TF_eDoc_Nativo& p, const QString& modo) {
    try {
        platform::fiscal::TspdMDFe& kit = kitMDFe(p);
        const bool normal = modo == QLatin1String("NORMAL");
        if (normal) {
            kit.ModoOperacao = platform::fiscal::TspdMDFe::moNormal;
            p.ComboBoxMotivoContingencia->SetItemIndex(-1);
        } else if (modo == QLatin1String("CONTINGENCIA")) {
            kit.ModoOperacao = platform::fiscal::TspdMDFe::moContingencia;
        }
        p.GroupBoxMotivoContingencia->setVisible(kit.ModoOperacao != platform::fiscal::TspdMDFe::moNormal);
        if (normal) MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), MsgDlgType::mtInformation, mbOK);
        else
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + kCRMDFe +
                           QStringLiteral("Informe o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
    }
}

void RegistraMDFeNativo() {
    Ganchos().Encerra = [](TF_eDoc_Nativo& p) { encerrarFacade(p); };
}

}  // namespace edoc
