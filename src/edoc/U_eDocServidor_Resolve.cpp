// Notes left in processing brought into line with the document server, and the XML of
// authorised or cancelled notes saved into a folder the user picks.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using platform::db::Query;
using namespace platform::ui;

namespace {


// The bytes as the server sent them: the XML carries its own encoding and its signature covers
// every byte, so no re-encoding on the way to the file.
void gravaBytesXml(const QString& arquivo, const QByteArray& bytes) {
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(arquivo) +
                             QStringLiteral(": ") + f.errorString());
}

int portaResolve(const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); }

}  // namespace

void TF_eDoc::btnResolveClick(QObject*) {
    // The CT-e and trip tabs resolve their CT-e; the billing-date control is the notes'.
    if (abaCTeAtiva()) {
        habilitarBotoes(false, false);
        rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
        if (Query* ctes = selecionarCTe()) resolverCTeFacade(*ctes);
        return;
    }
    if (semControle()) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."), MsgDlgType::mtWarning,
                   mbOK);
        return;
    }
    habilitarBotoes(false, false);
    rtl::ScopeExit volta{[this] { habilitarBotoes(true, false); }};
    // The MDF-e and NFS-e tabs resolve through their own modules.
    const std::pair<TabSheet*, std::function<void(TF_eDoc&)>> porAba[] = {{TabSheetMDFe, GanchosServidor().ResolverMDFe},
                                                                           {TabSheetNFSe, GanchosServidor().ResolverNFSe}};
    for (const auto& [aba, resolve] : porAba)
        if (PaginaVisivel(aba)) {
            if (resolve) resolve(*this);
            else ScreenRegistry::NotAvailable();
            return;
        }
    if (Query* selecao = selecionarNFe()) resolverNFeFacade(*selecao);
}

void TF_eDoc::resolverNFeFacade(Query& selecao) {
    // 1.
    RichProgresso->clear();
    // 2.
    const int modo = retornarFormaEmissao().codigo;
    if (modo != 1 && modo != 3) {
        MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 3.
    if (!validarSelecaoOperacao(selecao, u'R')) return;
    try {
        // 4.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            const QString chave = selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
            if (!chave.isEmpty()) {
                TRetornoManager retorno;
                // Its failure, already in red, ends the run: the later notes stay as they are.
                if (!resolverNFe(id, chave, retorno)) {
                    remarcarSelecao(selecao);
                    return;
                }
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
                setarNFeDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
            }
            exibirLog(QString(), clBlack);
        }
        // 5.
        // Whatever the tab: the order's and the note's notes are the supplier's and the card's too.
        remarcarSelecao(selecao);
        enviarFaturamentoSupplierPay();
        solicitarBoletosSupplierPay();
        capturarTransacaoCartao();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            solicitarCancelamentoSupplierPay(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
    } catch (const rtl::EAbort&) {
        remarcarSelecao(selecao);
        throw;
    } catch (const std::exception& e) {
        // 6.
        remarcarSelecao(selecao);
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::btnExportaClick(QObject*) { exportarXmlFacade(); }

bool TF_eDoc::verificaSelecaoExportaXml(Query& selecao) {
    QStringList recusadas;
    int notas = 0;
    if (selecao.Active())
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            ++notas;
            const QString s = selecao.FieldByName(QStringLiteral("SITUACAO")).AsString().left(1);
            if (s != QLatin1String("A") && s != QLatin1String("C"))
                recusadas << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("A(s) nota(s) ") + recusadas.join(u',') +
                       QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                      "Autorizadas ou Canceladas! "),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (notas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

void TF_eDoc::gerenciaExportacao(Query& selecao, const QString& caminho) {
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        exportarXMLNFe(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), caminho,
                       selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
}

void TF_eDoc::exportarXMLNFe(const QString& chave, const QString& caminho, long long id_nota) {
    try {
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        if (!PaginaVisivel(TabSheetNFSe)) {
            const QByteArray xml =
                servidor.getBytes(QStringLiteral("/VoruzizEROVad/nfe/xml?ChaveNota=") + TClienteServidorEdoc::codifica(chave));
            if (!xml.trimmed().startsWith('<')) validaException(QString::fromUtf8(xml));
            gravaBytesXml(caminho + QStringLiteral("/") + chave + QStringLiteral(".xml"), xml);
            return;
        }
        // The service note: the server answers the address of its file.
        platform::db::Sql nota(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota}});
        Query& n = nota.Open();
        if (n.IsEmpty()) throw rtl::Exception(QStringLiteral("A nota %1 não foi encontrada.").arg(id_nota));
        const QString numero = n.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString().trimmed();
        if (numero.isEmpty() || numero.contains(u'/') || numero.contains(u'\\') || numero.contains(QLatin1String("..")))
            throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(numero));
        const QString emissao = n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        platform::db::Sql ajustes(ParametrosExportaNFSe_SQL, {{"codigo_empresa", n.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()}});
        Query& a = ajustes.Open();
        const auto ajuste = [&a](const char* nome) { return a.IsEmpty() ? QString() : a.FieldByName(QString::fromLatin1(nome)).AsString(); };
        if (!servidor.Q_Parametros->Active()) abrirParametros();
        const auto campo = [](const char* nome, const QString& valor) { return QString::fromLatin1(nome) + u'=' + TClienteServidorEdoc::codifica(valor); };
        const QString endereco =
            servidor
                .post(QStringLiteral("/VoruzizEROVad/nfse/exportaxml"),
                      {campo("DtInicial", emissao), campo("DtFinal", emissao), campo("NInicial", ajuste("NFSE_EXPORTA_NUMERO_INICIAL")),
                       campo("NFinal", ajuste("NFSE_EXPORTA_NUMERO_FINAL")), campo("Tipo", QStringLiteral("EMISSAO")),
                       campo("NomeCidade", ajuste("NFSE_EXPORTA_NOME_CIDADE")), campo("URL", QStringLiteral("1")),
                       campo("CNPJ", servidor.Q_Parametros->FieldByName(QStringLiteral("CNPJ")).AsString())})
                .trimmed();
        validaException(endereco);
        // Fetched from the server itself and from nowhere else.
        const QUrl origem(servidor.ServerURL), url(endereco);
        if (!url.isValid() || url.scheme() != origem.scheme() || url.host().compare(origem.host(), Qt::CaseInsensitive) != 0 ||
            portaResolve(url) != portaResolve(origem))
            throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos indicou o XML da NFS-e fora do seu endereço: \"%1\".")
                                     .arg(endereco.left(200)));
        gravaBytesXml(caminho + QStringLiteral("/") + numero + QStringLiteral(".xml"), servidor.getBytes(endereco));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!") + QStringLiteral("\r") + ExceptionMessage(e);
        habilitarBotoes(true, true);
        throw rtl::Exception(texto);
    }
}

}  // namespace edoc
