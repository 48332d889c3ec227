// The entry of an integrated load's freight CT-e as purchase notes of the company, driven without
// the user through the hidden import screens of the purchase notes.
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "freight/U_MultiCTe.h"
#include "freight/U_MultiCTe_CTeXml.h"
#include "freight/U_MultiCTe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

namespace freight {

using platform::db::Sql;
using platform::ui::Application;
using platform::ui::ExceptionMessage;
using platform::ui::ScreenRegistry;

namespace {

QString campoEntrada(platform::db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }

// The text of a missing entry setting: what is missing and where it is set.
QString ParadaConfiguracao(const char* item, const char* artigo, const char* onde) {
    // Both texts go in with one arg call, so a percent sign in the first would not be taken for a
    // place marker. "um" and "Objeto de Custo" give: Não foi configurado um "Objeto de Custo" para
    // a importação do Multi Cte!
    return QStringLiteral("Não foi configurado %1 \"%2\" para a importação do Multi Cte!").arg(QString::fromUtf8(artigo), QString::fromUtf8(item)) +
           u'\r' + QStringLiteral("Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> ") + QString::fromUtf8(onde) + u'.';
}

}  // namespace

// The switch is looked at first, so the start date matters only while the automatic taxes are on.
// A CT-e issued on the start day itself passes; one issued the day before does not.
QString ParadaImpostoAutomaticoMultiCTe(const QDate& emissao) {
    if (!velmo::UtilizaImpostoEntradaAutomatico())
        return QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
    if (emissao < velmo::RetornaInicioImpostoEntradaAutomatico().toDate())
        return QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
    return {};
}

// The checks run in a fixed order, category, account, cost object, and the first one missing
// decides the text. On an empty data set `numero` gives 0, so the account check returns before any
// field of a row that does not exist is read.
QString ParadaParametroMultiCTe(platform::db::DataSet& p, qint64 categoria) {
    auto numero = [&p](const char* c) { return p.IsEmpty() ? 0 : p.FieldByName(QString::fromLatin1(c)).AsInteger(); };
    if (categoria == 0) return ParadaConfiguracao("Categoria de Entrada", "uma", "\"Categoria CTe\"");
    // An account the company's chart does not hold is no account for it.
    if (numero("MULTICTE_CONTA_CONTABIL") == 0 || p.FieldByName(QStringLiteral("CONTA")).IsNull())
        return ParadaConfiguracao("Conta Contábil", "uma", "Distribuição Financeira -> \"Conta Contábil\"");
    // The cost object is demanded only when POSSUI_CENTRO_CUSTO is 1; otherwise a missing one is
    // accepted and goes on to the import as it is.
    if (numero("POSSUI_CENTRO_CUSTO") == 1 && numero("MULTICTE_OBJETO_CUSTO") == 0)
        return ParadaConfiguracao("Objeto de Custo", "um", "Distribuição Financeira -> \"Objeto de Custo\"");
    return {};
}

// Expects `p` open on the company's row and already passed by ParadaParametroMultiCTe, since
// nothing is checked here.
void PreencheContaMultiCTe(velmo::telas::ImportaXmlCTe& pedido, platform::db::DataSet& p) {
    pedido.conta = p.FieldByName(QStringLiteral("CONTA")).Value();
    pedido.objetoCusto = p.FieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).Value();
    pedido.descricaoConta = p.FieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC")).AsString();
    pedido.descricaoObjetoCusto = p.FieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC")).AsString();
}

// `tipo` has no effect on the result. The parse error that LeCTe returns as text is turned into an
// exception here, so the caller's handler can keep it as the order's error text.
QString TF_MultiCTe::VersaoXML(const QString& xml, const QString& tipo) {
    Q_UNUSED(tipo);
    const LeituraCTe cte = LeCTe(xml);
    if (!cte.valido) throw rtl::Exception(cte.erro);
    return cte.versao;
}

// Keys the error by FProtocoloEntrada, so it lands on the right order only because
// ImportaXmlMultiCTE sets that field before the import starts.
void TF_MultiCTe::NotificarErroMultiCTE(QObject*, const std::exception& E) {
    try {
        GravaLogErroMultiCTE(FProtocoloEntrada, ExceptionMessage(E));
    } catch (const std::exception& e) {
        // Nothing may leave the application's handler: what could not be kept is shown.
        exibirLog(ExceptionMessage(E), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

// Works on the current row of Q_NotasFiscais, which the caller must have placed. It also relies on
// id_categoria_MultiCTe and on Q_ParametroMultiCte being open on the company's row;
// ImportaCTesMultiCTe prepares both just before the call.
void TF_MultiCTe::ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QVariant& nNF) {
    Q_UNUSED(nNF);
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("codigo_empresa")).setValue(CodigoEmpresa);
    Q_ParametrosEDoc->Open();
    codEmpresa = CodigoEmpresa;

    auto& n = *Q_NotasFiscais;
    if (n.FieldByName(QStringLiteral("CTE_XML")).IsNull())
        throw rtl::Exception(QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + ChaveAcesso + QStringLiteral(" não encontrada!"));
    const QString xml = n.FieldByName(QStringLiteral("CTE_XML")).AsString();
    const QString versao = VersaoXML(xml, QStringLiteral("CTE"));

    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = CodigoEmpresa.toLongLong();
    pedido.chaveAcesso = ChaveAcesso;
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = xml;
    pedido.dataEmissao = n.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).AsDateTime().date();
    // The entry date is the server's day, so a wrong clock on the station does not reach the
    // purchase note.
    pedido.dataEntrada = velmo::RetornaDataServidor().date();
    pedido.categoriaEntrada = id_categoria_MultiCTe;
    // The layout version decides the screen, and only the one compared here is given the state,
    // account and cost object. For the others those members keep their initial values.
    if (velmo::TelaImportacaoCTe(versao) == velmo::telas::kNotaEntradaDeParaProdutosV3) {
        pedido.ufEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("UF")).AsString();
        PreencheContaMultiCTe(pedido, *Q_ParametroMultiCte);
    }

    // Must be set before the import runs: the error callback below has no other way to know which
    // order it is reporting on.
    FProtocoloEntrada = n.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger();
    velmo::ImportaCTeSemUsuario(this, versao, pedido, [this](QObject* s, const std::exception& e) { NotificarErroMultiCTE(s, e); });
}

// The data set's own cursor drives the loop and ImportaXmlMultiCTE reads the same row, so nothing
// in the body may move or reopen Q_NotasFiscais.
void TF_MultiCTe::ImportaCTesMultiCTe() {
    auto& n = *Q_NotasFiscais;
    const QVariant empresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    velmo::LoteImportacaoXML lote;
    for (n.First(); !n.Eof(); n.Next()) {
        const QString situacao = campoEntrada(n, "SITUACAO");
        // Both states must fit: the note "A" or "T", and its CT-e "A". A note in "A" whose CT-e is
        // still "P" is passed over and can be taken by a later run.
        if ((situacao != QLatin1String("A") && situacao != QLatin1String("T")) || campoEntrada(n, "CTE_SITUACAO") != QLatin1String("A")) continue;
        const QString chave = campoEntrada(n, "CTE_CHAVE_ACESSO");
        // BuscaCTes writes one CT-e onto every order row it covers, so a key can come up several
        // times in this loop. With a CT-e over three orders, the first row registers and enters it
        // and the other two stop here.
        if (Sql(ContaCTeRecebido_SQL, {{"CHAVE", chave}}).Value().toLongLong() > 0) continue;

        // Read outside the try because both handlers below need it to find the order rows.
        const qint64 protocolo = n.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger();
        // The row goes in first and stays, whatever the entry does: the CT-e is listed among the
        // received documents, entered once at most here, and one whose entry is not made waits
        // there, with the order's error text, for a manual entry.
        bool fim = false;
        // The outer try covers reading and registering the CT-e, and also an error text that could
        // not be written by the inner handler.
        try {
            // The issuer and the total are the CT-e's own; what cannot be read stays empty, and
            // the entry then tells why. The row is an authorised CT-e with its XML, as the
            // supplier-document list takes it for an entry by hand.
            const LeituraCTe cte = LeCTe(campoEntrada(n, "CTE_XML"));
            // The statement's value tells whether a row went in. No value at all converts to 0 and
            // so counts as not inserted.
            const bool inserido = Sql(InsereCTeRecebido_SQL, {{"CHAVE", chave},
                                                   {"CODIGO_EMPRESA", n.FieldByName(QStringLiteral("codigo_empresa")).Value()},
                                                   {"DHEMI", n.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).AsDateTime().date()},
                                                   {"SERIE", n.FieldByName(QStringLiteral("CTE_SERIE")).Value()},
                                                   {"NNF", n.FieldByName(QStringLiteral("CTE_NUMERO")).Value()},
                                                   {"SITUACAO_NFE", campoEntrada(n, "CTE_SITUACAO")},
                                                   {"VALOR_TOTAL", cte.valorPrestacao},
                                                   {"CNPJ_EMITENTE", cte.cnpjEmitente},
                                                   {"NOME_EMITENTE", cte.nomeEmitente},
                                                   {"CTE_XML", n.FieldByName(QStringLiteral("CTE_XML")).Value()}})
                           .Value()
                           .toLongLong() > 0;
            // Another station registered the key meanwhile: it is that station's entry.
            if (!inserido) continue;
            // From here on the CT-e is registered, and a failure concerns only its entry: it is
            // logged on the order and the loop goes on to the next row.
            try {
                exibirLog(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."), clBlack);
                exibirLog(QStringLiteral(" "), clBlack);
                // Empties the error text of an earlier attempt, so that what stands there
                // afterwards belongs to this one.
                GravaLogErroMultiCTE(protocolo, QString());
                QString parada = ParadaImpostoAutomaticoMultiCTe(n.FieldByName(QStringLiteral("CTE_DATA_EMISSAO")).AsDateTime().date());
                if (parada.isEmpty()) {
                    auto& p = *Q_ParametroMultiCte;
                    // Closed and reopened for each CT-e, so every entry is checked against the
                    // settings as they stand at that moment. The query is not run when the tax
                    // check has already stopped the entry.
                    p.Close();
                    p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
                    p.Open();
                    // Kept in the member and not in a local because ImportaXmlMultiCTE takes the
                    // category from there.
                    id_categoria_MultiCTe = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("MULTICTE_CATEGORIA")).AsInteger();
                    parada = ParadaParametroMultiCTe(p, id_categoria_MultiCTe);
                }
                // A stop is not raised as an exception: it would then be treated like a failed
                // entry and the loop would go on. If the second of five CT-e stops here, the last
                // three are not registered, and a later run still finds them.
                if (!parada.isEmpty()) {
                    GravaLogErroMultiCTE(protocolo, parada);
                    fim = true;
                } else {
                    ImportaXmlMultiCTE(empresa, chave, n.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).Value());
                    exibirLog(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), clGreen);
                    exibirLog(QStringLiteral(" "), clBlack);
                }
            } catch (const std::exception& e) {
                // Should this write raise as well, the outer handler takes over and the two memo
                // lines are not shown.
                GravaLogErroMultiCTE(protocolo, ExceptionMessage(e));
                exibirLog(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), clRed);
                exibirLog(QStringLiteral(" "), clBlack);
            }
        } catch (const std::exception& e) {
            // Nothing in this method catches a failure of this statement: it ends the loop and
            // reaches the caller.
            Sql(GravaLogErroMultiCTE_SQL, {{"CTE_LOG_ERROS", ExceptionMessage(e)}, {"PROTOCOLO_INTEGRACAO", protocolo}}).Exec();
        }
        if (fim) break;
    }
}

}  // namespace freight
