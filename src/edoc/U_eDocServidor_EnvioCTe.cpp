// The document-server panel's CT-e actions: the send (each ticked CT-e checked, marked only while
// still in typing, written as TX2 and posted in one batch, or one by one for layout 4.00), the
// answers stored on the CT-e, the resolve of those left in processing, the CT-e service status
// and mode, and the cargo-insurance endorsement after each of them.
#include <QHBoxLayout>
#include "platform/db/DataSet.h"
#include <QRegularExpression>
#include <QVBoxLayout>

#include <vector>

#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_EnvioCTe.h"
#include "edoc/U_eDocServidor_EnvioCTe_SQL.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using namespace platform::ui;

VELMO_SQL_CATALOG(eDocServidorEnvioCTe, NumeroLoteCTe_SQL);

GanchosEnvioCTeServidor& GanchosEnvioCTe() {
    static GanchosEnvioCTeServidor g;
    return g;
}

namespace {

const QString kCR = QStringLiteral("\r");
const QString kSomenteDigitacaoCTe = QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!") + kCR +
                                     QStringLiteral("Utilize o botão resolver caso tenha CTe em Processamento.");
const QString kConsultaLoteCTe = QStringLiteral(
    "/VoruzizEROVad/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
    "nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=");
const QString kConsultaChaveCTe = QStringLiteral(
    "/VoruzizEROVad/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,"
    "dtAutorizacao,numero,serie&Filtro=chave=");

void avisoEnvioCTe(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }

QStringList linhasResposta(const QString& resposta) {
    QStringList out;
    for (const QString& l : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}

// A statement that commits by itself; a failure raises the prefix and the database's text.
void gravaCTe(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    try {
        platform::db::ConfirmaComando(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] { return Sql(sql, params).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
}

}  // namespace

void TF_eDoc::montaEnvioCTe() {
    // Both tabs have their "Averbar Seguro" button beside the tab's own buttons.
    btnAverbarSeguro = new Button(TabSheetViagem, QStringLiteral("btnAverbarSeguro"), QStringLiteral("Averbar Seguro"));
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheetViagem->layout()))
        if (auto* linha = qobject_cast<QHBoxLayout*>(l->itemAt(l->count() - 1)->layout())) linha->insertWidget(linha->count() - 1, btnAverbarSeguro);
    btnAverbarSeguroManual = new Button(TabSheetCTe, QStringLiteral("btnAverbarSeguroManual"), QStringLiteral("Averbar Seguro"));
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheetCTe->layout())) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(btnAverbarSeguroManual);
        linha->addStretch();
        l->addLayout(linha);
    }
    btnAverbarSeguro->OnClick = [this](QObject* s) { btnAverbarSeguroClick(s); };
    btnAverbarSeguroManual->OnClick = [this](QObject* s) { btnAverbarSeguroClick(s); };
    // The resolve of the other kinds routes through the same dispatcher.
    if (!btnResolve->OnClick) btnResolve->OnClick = [this](QObject*) { resolverFacade(); };
    GanchosServidor().ConsultarStatusCTe = [](TF_eDoc& p) {
        try {
            p.consultarStatusServicoCTe();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            p.exibirLog(ExceptionMessage(e), clRed);
        }
    };
}

// ---- selection check -------------------------------------------------------------------------

bool TF_eDoc::validarSelecaoOperacaoCTe(QChar operacao) {
    bool ok = true;
    const auto recusa = [&](const QString& texto) {
        avisoEnvioCTe(texto);
        ok = false;
    };
    // 1.
    if (!platform::db::TemLinhas(Q_CTeSelecionado)) recusa(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
    // 2.
    Sql estados(ValidaSelecaoOperacaoCTe_SQL, {{QStringLiteral("operacao"), QString(operacao)}});
    if (!estados.Open().IsEmpty())
        recusa(operacao == u'E' ? kSomenteDigitacaoCTe
                                : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!") + kCR +
                                      QStringLiteral("Utilize o botão enviar caso tenha CTe em Digitação."));
    // 3. The first note of each CT-e.
    if (platform::db::TemLinhas(Q_VerificaFat_NFe_CTe) && platform::db::TemLinhas(Q_CTeSelecionado)) {
        QStringList entradas;
        for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next()) {
            Sql notas(Q_buscaNotaporCte_SQL, {{QStringLiteral("id_cte"), Q_CTeSelecionado->FieldByName(QStringLiteral("ID_CTE")).AsInteger()}});
            Query& n = notas.Open();
            if (!n.IsEmpty() && platform::db::TextoCampo(n, "SITUACAO") != QLatin1String("A"))
                entradas << QStringLiteral("CTe ") + platform::db::TextoCampo(*Q_CTeSelecionado, "NUMERO_DOCUMENTO") + QStringLiteral(" - NFe ") +
                                platform::db::TextoCampo(n, "NUMERO_DOCUMENTO");
        }
        Q_CTeSelecionado->First();
        if (operacao == u'E' && !entradas.isEmpty())
            recusa(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!") + kCR + QStringLiteral("Verifique: ") +
                   kCR + entradas.join(u','));
    }
    // 4.
    if (operacao == u'E') {
        TFormaEmissao forma;
        retornarFormaEmissaoCTe(forma);
        if (forma.codigo == 5 && retornarMotivoContingencia().trimmed().isEmpty())
            recusa(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    }
    return ok;
}

// ---- the send --------------------------------------------------------------------------------

void TF_eDoc::enviarCTeFacade(Query& query) {
    // 1.
    if (!validarSelecaoOperacaoCTe(u'E')) return;
    try {
        // 2.
        if (platform::db::TemLinhas(&query)) consultarStatusServicoCTe();
        // 3.
        RichProgresso->clear();
        TRetornoManager retorno;
        enviarLoteCTe(query, retorno);
        exibirLog(QString(), clBlack);
        // 4.
        averbarCTes(query, true);
    } catch (const rtl::EAbort&) {
        remarcarSelecaoCTe(query);
        throw;
    } catch (const std::exception& e) {
        // 5.
        remarcarSelecaoCTe(query);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

long long TF_eDoc::gerarNumeroLoteCTe(QStringList& lista) {
    const long long numero = Sql(NumeroLoteCTe_SQL, {}).Value().toLongLong();
    const QString versao = servidor.Q_Parametros->FieldByName(QStringLiteral("VERSAO_CTE_MODAL")).AsString();
    if (versao.trimmed() != QLatin1String("4.00"))
        lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(numero) << QStringLiteral("versao=") + versao
              << QStringLiteral("salvarenviCTe");
    return numero;
}

void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte) {
    TFormaEmissao forma;
    retornarFormaEmissaoCTe(forma);
    cte.descricaoFormaEmissao = forma.descricao;
    gravaCTe(SetarFormaEmissaoCTe_SQL,
             {{QStringLiteral("forma_emissao"), int(forma.codigo)},
              {QStringLiteral("justificativa"), retornarMotivoContingencia()},
              // The document server keys the CT-e it is sent.
              {QStringLiteral("chave"), 0},
              {QStringLiteral("id_cte"), cte.id_cte}},
             QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
}

void TF_eDoc::enviarLoteCTe(Query& query, TRetornoManager& retorno) {
    try {
        // 1.
        if (retornarNumeracaoAutomatica(QStringLiteral("CTE")) == QLatin1String("1"))
            throw rtl::Exception(QStringLiteral("Atenção! Operação não permitida!") + kCR + QStringLiteral("    O ducumento CT-e está com numeração") +
                                 kCR + QStringLiteral("      automática ativa no ManagerEdoc."));
        abrirParametros();
        const bool umAUm = servidor.Q_Parametros->FieldByName(QStringLiteral("VERSAO_CTE_MODAL")).AsString().trimmed() == QLatin1String("4.00");
        // The mark takes only a CT-e still in typing: one another station took meanwhile stops
        // the send before anything is posted, and this send's marks go back to typing.
        std::vector<long long> marcadas;
        const auto marca = [&](TCTe& cte) {
            try {
                marcarCTeEnvio(cte.id_cte);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                if (ExceptionMessage(e) != kSomenteDigitacaoCTe) throw;
                for (long long id : marcadas) setarCTeDigitacao(id);
                avisoEnvioCTe(kSomenteDigitacaoCTe);
                rtl::Abort();
            }
            marcadas.push_back(cte.id_cte);
        };
        if (!umAUm) {
            // 3.1. and 3.2.
            exibirLog(QStringLiteral("Montando lote de envio CTe..."), clBlack);
            QStringList lote;
            const long long numeroLote = gerarNumeroLoteCTe(lote);
            lote << QStringLiteral("Formato=tx2");
            // 3.3.
            int adicionados = 0;
            for (query.First(); !query.Eof(); query.Next()) {
                const QString numero = platform::db::TextoCampo(query, "NUMERO_DOCUMENTO");
                TCTe cte;
                cte.id_cte = query.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
                if (!validarTagsCTe(numero, cte.id_cte)) continue;
                cte.chave_acesso = platform::db::TextoCampo(query, "CHAVE_ACESSO");
                marca(cte);
                setarFormaEmissaoCTe(cte);
                montarTX2CTe(cte);
                lote << cte.CTe;
                ++adicionados;
                exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), clBlack);
            }
            // 3.4. A batch without a CT-e is not posted.
            if (adicionados == 0) {
                exibirLog(QStringLiteral("Nenhum CTe válido para envio."), clBlack);
                return;
            }
            exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
            validaException(servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"),
                                          {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(lote.join(QStringLiteral("\r\n")))}, true));
            // 3.5.
            const QString consulta = servidor.get(kConsultaLoteCTe + QString::number(numeroLote));
            // 3.6.
            query.Close();
            query.Open();
            for (const QString& linha : linhasResposta(consulta)) {
                const QStringList campos = linha.split(servidor.delimitador);
                if (campos.size() < 2) continue;
                const QString chave = campos.at(1);
                if (chave.isEmpty() || !query.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
                TCTe cte;
                cte.id_cte = query.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
                try {
                    TFormaEmissao forma;
                    retornarFormaEmissaoCTe(forma);
                    TRetornoManager r =
                        lerRetornoDocumento(cte.id_cte, chave, forma.descricao, linha, servidor.delimitador, TAbaRetorno::CTe);
                    r.descricaoFormaEmissao = forma.descricao;
                    gravarRetornoCTe(r, false);
                    exibirRetornoCTe(r);
                    retorno = r;
                } catch (const rtl::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    try {
                        setarFormaEmissaoCTe(cte);
                    } catch (const std::exception&) {
                    }
                    exibirLog(ExceptionMessage(e), clRed);
                }
            }
            return;
        }
        // 4.1.
        Grid& grade = pcDocumentos->ActivePage() == TabSheetViagem ? *cxGridDBTViagem : *cxGridDBTCTeAvulso;
        query.First();
        // 4.2.
        for (int linha = 0; linha < grade.ViewRowCount(); ++linha) {
            if (!query.Locate(QStringLiteral("NUMERO_DOCUMENTO"), grade.ViewValue(linha, QStringLiteral("NUMERO_DOCUMENTO")))) continue;
            const QString numero = platform::db::TextoCampo(query, "NUMERO_DOCUMENTO");
            TCTe cte;
            cte.CTe = QStringList{QStringLiteral("Formato=tx2")};
            cte.id_cte = query.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
            cte.chave_acesso = platform::db::TextoCampo(query, "CHAVE_ACESSO");
            const QString chave = cte.chave_acesso;
            // A CT-e that fails its check is neither marked nor posted.
            if (!validarTagsCTe(chave, cte.id_cte)) continue;
            marca(cte);
            setarFormaEmissaoCTe(cte);
            TCTe texto = cte;
            texto.CTe.clear();
            montarTX2CTe(texto);
            cte.CTe << texto.CTe;
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), clBlack);
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
            // 4.3.
            validaException(servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"),
                                          {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(cte.CTe.join(QStringLiteral("\r\n")))}, true));
            // 4.4. Anything but authorised stays in processing, for the resolve.
            TRetornoManager r = consultarCTePorChave(chave, cte.id_cte);
            retorno = r;
            if (r.situacao != QLatin1String("A")) continue;
            try {
                gravarRetornoCTe(r, false);
                exibirRetornoCTe(r);
                exibirLog(QString(), clBlack);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                try {
                    setarFormaEmissaoCTe(cte);
                } catch (const std::exception&) {
                }
                exibirLog(ExceptionMessage(e), clRed);
            }
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        throw rtl::Exception(ExceptionMessage(e));
    }
}

TRetornoManager TF_eDoc::consultarCTePorChave(const QString& chave, long long id_cte) {
    const QString resposta = servidor.get(kConsultaChaveCTe + TClienteServidorEdoc::codifica(chave));
    validaException(resposta);
    return lerRetornoConsulta(linhasResposta(resposta).value(0), id_cte, servidor.delimitador, TAbaRetorno::CTe);
}

// ---- storing one answer -------------------------------------------------------------------------

void TF_eDoc::gravarRetornoCTe(TRetornoManager& r, bool descartar) {
    // 1.
    gravarXMLCTe(r);
    // 2.
    const QString& s = r.situacao;
    const long long id = r.id_documento;
    if (s == QLatin1String("A")) {
        setarCTeAutorizada(r);
    } else if (s == QLatin1String("G")) {
        setarSituacaoCTeDenegado(id);
    } else if (s == QLatin1String("C")) {
        if (GanchosEnvioCTe().SetarSituacaoCTeCancelado) GanchosEnvioCTe().SetarSituacaoCTeCancelado(*this, r);
    } else if (s == QLatin1String("P")) {
        setarCTeProcessamento(id);
    } else if (s == QLatin1String("D") && descartar) {
        descartarCTe(r.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
    }
}

void TF_eDoc::setarCTeAutorizada(const TRetornoManager& r) {
    if (r.situacao != QLatin1String("A")) return;
    gravaCTe(SetarSituacaoCTeAutorizado_SQL,
             {{QStringLiteral("data_autorizacao"), r.dataAutorizacao},
              {QStringLiteral("numero_protocolo"), r.protocolo},
              {QStringLiteral("id_cte"), qint64(r.id_documento)}},
             QStringLiteral("Problemas ao setar a CTe para Autorizada") + kCR);
}

void TF_eDoc::gravarXMLCTe(const TRetornoManager& r) {
    QString xml = r.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = servidor.get(QStringLiteral("/VoruzizEROVad/cte/xml?ChaveNota=") + TClienteServidorEdoc::codifica(r.chaveAcesso));
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            return;
        }
    }
    if (xml.isEmpty() || xml.contains(QLatin1String("EXCEPTION"))) return;
    try {
        Sql(GravarXmlCTe_SQL, {{QStringLiteral("arquivo_cte"), xml}, {QStringLiteral("id_cte"), qint64(r.id_documento)}}).Exec();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar o XML no CTe!") + kCR + ExceptionMessage(e));
    }
}

void TF_eDoc::descartarCTe(const QString& chave) {
    try {
        validaException(servidor.post(QStringLiteral("/VoruzizEROVad/cte/descarta"), {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)}));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString t = ExceptionMessage(e);
        if (t.contains(QStringLiteral("não foi encontrad"))) return;
        throw rtl::Exception(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + t);
    }
}

void TF_eDoc::exibirRetornoCTe(const TRetornoManager& r) {
    const QString inicio = QStringLiteral("CTe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    const QString& s = r.situacao;
    if ((s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA")) || s == QLatin1String("C")) {
        exibirLog(inicio + r.descricaoRetorno, clGreen);
        return;
    }
    TColor cor = clBlack;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G")) cor = clRed;
    else if (s == QLatin1String("A")) cor = clGreen;
    exibirLog(inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno, cor);
}

// ---- resolve ---------------------------------------------------------------------------------

void TF_eDoc::resolverFacade() {
    // The manifest, NFS-e and NF-e resolves come with their modules.
    if (abaCTeAtiva()) resolverCTeFacade(*selecionarCTe());
}

void TF_eDoc::resolverCTeFacade(Query& query) {
    try {
        // 1.
        RichProgresso->clear();
        TFormaEmissao forma;
        retornarFormaEmissaoCTe(forma);
        if (forma.codigo != 1) {
            avisoEnvioCTe(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
            return;
        }
        // 2.
        if (!validarSelecaoOperacaoCTe(u'R')) return;
        if (platform::db::TemLinhas(&query)) consultarStatusServicoCTe();
        // 3.
        for (; !query.Eof(); query.Next()) {
            TRetornoManager r;
            resolverCTe(query.FieldByName(QStringLiteral("ID_CTE")).AsInteger(), platform::db::TextoCampo(query, "CHAVE_ACESSO"), r);
            exibirLog(QString(), clBlack);
        }
        // 4. The endorsement reads the states the resolve wrote.
        query.Close();
        query.Open();
        averbarCTes(query, true);
    } catch (const rtl::EAbort&) {
        remarcarSelecaoCTe(query);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoCTe(query);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::resolverCTe(long long id_cte, const QString& chave, TRetornoManager& retorno) {
    try {
        // 1.
        exibirLog(QStringLiteral("Consultando CTe ..."), clBlack);
        retorno = consultarCTePorChave(chave, id_cte);
        // 2.
        const QString& s = retorno.situacao;
        if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
            s == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            exibirLog(QStringLiteral("Resolvendo CTe..."), clBlack);
            QString resposta;
            try {
                resposta = servidor.post(QStringLiteral("/VoruzizEROVad/cte/resolve"), {QStringLiteral("chaveNota=") + TClienteServidorEdoc::codifica(chave)},
                                         true);
                if (verificarParalisacaoSefaz(resposta)) return;
                validaException(resposta);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                if (!ExceptionMessage(e).contains(QLatin1String("EspdManCTeHandleNotFoundException"))) descartarCTe(chave);
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            retorno = lerRetornoDocumento(id_cte, chave, QString(), resposta, servidor.delimitador, TAbaRetorno::CTe,
                                          [this](const QString& c, std::int64_t id) { return consultarCTePorChave(c, id); });
        } else if (retorno.descricaoRetorno.isEmpty()) {
            // 3.
            retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        // 4.
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        gravarRetornoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
    }
}

bool TF_eDoc::verificarParalisacaoSefaz(const QString& resposta) {
    if (!resposta.toUpper().contains(QLatin1String("PARALISADO"))) return false;
    if (resposta.contains(QLatin1String("108"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), clRed);
        return true;
    }
    if (resposta.contains(QLatin1String("109"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), clRed);
        return true;
    }
    return false;
}

// ---- status and mode ---------------------------------------------------------------------------

void TF_eDoc::consultarStatusServicoCTe() {
    if (!btnAtualizaStatus->isEnabled()) return;
    try {
        btnAtualizaStatus->setEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString resposta = servidor.get(QStringLiteral("/VoruzizEROVad/cte/status"));
        if (verificarCertificadoVencido(resposta)) return;
        validaException(resposta);
        lerStatusCTe(resposta);
        RichProgresso->clear();
        TimerAtualizaStatus->SetEnabled(true);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

void TF_eDoc::lerStatusCTe(const QString& resposta) {
    // The labels as the NF-e side reads them; the mode by the CT-e's own spellings.
    const int antes = comboModo->ItemIndex();
    validarStatus(resposta);
    comboModo->SetItemIndex(antes);
    QString s = resposta;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const qsizetype p = s.indexOf(QLatin1String("MODOATUAL="));
    if (p >= 0) {
        const QString depois = s.mid(p + 10);
        const QString dez = depois.left(10).toUpper();
        int tamanho = 0;
        if (dez.contains(QLatin1String("NORMAL"))) tamanho = 6;
        else if (dez.contains(QLatin1String("FSDA"))) tamanho = 4;
        else if (dez.contains(QLatin1String("SVCRS")) || dez.contains(QLatin1String("SVCSP"))) tamanho = 5;
        const QString modo = depois.left(tamanho).trimmed();
        if (modo == QLatin1String("Normal")) comboModo->SetItemIndex(0);
        else if (modo == QLatin1String("FSDA")) comboModo->SetItemIndex(1);
        else if (modo == QLatin1String("SVCRS")) comboModo->SetItemIndex(2);
        else if (modo == QLatin1String("SVCSP")) comboModo->SetItemIndex(3);
    }
    GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() == 1);
}

void TF_eDoc::alterarModoCTe(const QString& modo) {
    try {
        // 1.
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        // 2.
        const QString resposta =
            servidor.get(QStringLiteral("/VoruzizEROVad/cte/modo?Modo=") + TClienteServidorEdoc::codifica(QString(modo).remove(u'-').trimmed()));
        // 3.
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        validaException(resposta);
        validarModo(resposta);
        // 4.
        if (comboModo->ItemIndex() != 1) consultarStatusServicoCTe();
        // 5.
        if (modo.toUpper() != QLatin1String("FS-DA")) {
            GroupBoxMotivoContingencia->hide();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, MsgDlgType::mtInformation, mbOK);
        } else {
            GroupBoxMotivoContingencia->show();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + kCR +
                           QStringLiteral("Informe o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + kCR + ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
    }
}

QString TF_eDoc::retornarXMLCancelamentoCTe(const QString& chave) {
    try {
        const QString resposta = servidor.get(QStringLiteral("/VoruzizEROVad/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") +
                                              TClienteServidorEdoc::codifica(chave));
        validaException(resposta);
        return extrairProcEventoCTe(resposta, chave);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

QString TF_eDoc::extrairProcEventoCTe(const QString& resposta, const QString& cte) {
    // The server's prefix is not of a fixed length: the element is found, not counted.
    const QString fim = QStringLiteral("</procEventoCTe>");
    const qsizetype inicio = resposta.indexOf(QLatin1String("<procEventoCTe"));
    const qsizetype f = inicio < 0 ? -1 : resposta.indexOf(fim, inicio);
    if (f < 0) {
        exibirLog(QStringLiteral("Atenção! O XML de cancelamento da CTe ") + cte + QStringLiteral(" não veio na resposta do servidor."), clRed);
        return {};
    }
    return resposta.mid(inicio, f + fim.size() - inicio);
}

// ---- the tag checks before a send ---------------------------------------------------------------

bool TF_eDoc::validarTagsCTe(const QString& numero_documento, long long id_cte) { return edoc::validarTagsCTe(*this, numero_documento, id_cte); }

}  // namespace edoc
