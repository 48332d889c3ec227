// The XML export of authorised or cancelled notes into a folder (the NFS-e's from the document
// server), and their e-mail with XML and DANFE to the recipient's billing addresses, by hand or
// after a send.
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "platform/db/DataSet.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/net/Net.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {



// The numbers of the notes that are neither authorised nor cancelled, joined by ","; `vazia`
// tells whether the selection had no note at all.
QString naoAutorizadasExp(Query& selecao, bool& vazia) {
    QStringList numeros;
    int notas = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++notas;
        const QString s = platform::db::TextoCampo(selecao, "SITUACAO");
        if (!s.startsWith(u'A') && !s.startsWith(u'C')) numeros << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
    }
    vazia = notas == 0;
    return numeros.join(u',');
}

// A file name made of a document's key or number: never a path of its own.
QString nomeArquivoExp(const QString& nome) {
    if (nome.trimmed().isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(QLatin1String("..")))
        throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(nome));
    return nome.trimmed();
}

void gravaExp(const QString& arquivo, const QByteArray& dados) {
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

int portaExp(const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); }

QByteArray pedeAoServidorExp(platform::net::HttpRequest rq) {
    const platform::net::HttpResponse rs = platform::net::send(rq);
    if (rs.status < 200 || rs.status >= 300)
        throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos recusou o pedido (HTTP %1): %2")
                                 .arg(rs.status)
                                 .arg(QString::fromUtf8(rs.body).trimmed().left(300)));
    return rs.body;
}

}  // namespace

// ---- export ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoExportaXml(Query& selecao) {
    bool vazia = true;
    const QString numeros = naoAutorizadasExp(selecao, vazia);
    if (!numeros.isEmpty())
        platform::ui::Recusa(QStringLiteral("A(s) nota(s) ") + numeros +
                 QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou "
                                "Canceladas! "));
    if (vazia) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc_Nativo::gerenciaExportacao(Query& selecao, const QString& pasta) {
    // The manifests' writers come with their own side.
    if (abaMDFeAtiva()) return ScreenRegistry::NotAvailable();
    if (abaCTeAtiva()) {
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            gravarArquivoXml(platform::db::TextoCampo(selecao, "ARQUIVO_CTE"), pasta, platform::db::TextoCampo(selecao, "CHAVE_ACESSO"));
        return;
    }
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        exportarXmlNFe(platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), pasta, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
}

void TF_eDoc_Nativo::exportarXmlNFe(const QString& chave_acesso, const QString& pasta, long long id_nota_fiscal) {
    // 3. The stored XML (the selection's row when it is this note's).
    if (!abaNFSeAtiva()) {
        QString xml;
        if (Q_NFeSelecionada->Active() && !Q_NFeSelecionada->Eof() &&
            Q_NFeSelecionada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == id_nota_fiscal)
            xml = platform::db::TextoCampo(*Q_NFeSelecionada, "ARQUIVO_NFE");
        else
            xml = Sql(ArquivoNFe_SQL, {{"id_nota_fiscal", id_nota_fiscal}}).Text();
        return gravarArquivoXml(xml, pasta, chave_acesso);
    }
    // 1., 2. The document server holds the service note's XML.
    exibirLog(QStringLiteral("Recuperando XML"), clBlack);
    try {
        if (!Q_Parametros->Active()) abrirParametros();
        if (ServerURL.trimmed().isEmpty())
            throw rtl::Exception(QStringLiteral("O endereço do servidor de documentos eletrônicos não está configurado."));
        Sql nota(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota_fiscal}});
        Query& n = nota.Open();
        if (n.IsEmpty()) throw rtl::Exception(QStringLiteral("A nota %1 não foi encontrada.").arg(id_nota_fiscal));
        const QString numero = platform::db::TextoCampo(n, "NUMERO_DOCUMENTO");
        const QString emissao = n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        Sql ajustes(ParametrosExportaNFSe_SQL, {{"codigo_empresa", n.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()}});
        Query& a = ajustes.Open();
        QString form;
        const auto campo = [&form](const QString& nome, const QString& valor) {
            form += (form.isEmpty() ? QString() : QStringLiteral("&")) + nome + u'=' + platform::net::urlEncode(valor);
        };
        campo(QStringLiteral("DtInicial"), emissao);
        campo(QStringLiteral("DtFinal"), emissao);
        campo(QStringLiteral("NInicial"), a.IsEmpty() ? QString() : platform::db::TextoCampo(a, "NFSE_EXPORTA_NUMERO_INICIAL"));
        campo(QStringLiteral("NFinal"), a.IsEmpty() ? QString() : platform::db::TextoCampo(a, "NFSE_EXPORTA_NUMERO_FINAL"));
        campo(QStringLiteral("Tipo"), QStringLiteral("EMISSAO"));
        campo(QStringLiteral("NomeCidade"), a.IsEmpty() ? QString() : platform::db::TextoCampo(a, "NFSE_EXPORTA_NOME_CIDADE"));
        campo(QStringLiteral("URL"), QStringLiteral("1"));
        campo(QStringLiteral("CNPJ"), platform::db::TextoCampo(*Q_Parametros, "CNPJ"));
        const QString cookie = ImpressaoEDoc(*this).cookieServidor();
        platform::net::HttpRequest rq;
        rq.method = "POST";
        rq.url = ServerURL + QStringLiteral("/VoruzizEROVad/nfse/exportaxml");
        rq.headers = {{"Cookie", cookie.toUtf8()}, {"Content-Type", "application/x-www-form-urlencoded"}};
        rq.body = form.toUtf8();
        const QString endereco = QString::fromUtf8(pedeAoServidorExp(rq)).trimmed();
        validaException(endereco);
        // The answer names the file; it is fetched from the server itself and from nowhere else.
        const QUrl servidor(ServerURL), url(endereco);
        if (!url.isValid() || url.scheme() != servidor.scheme() || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0 ||
            portaExp(url) != portaExp(servidor))
            throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos indicou o XML da NFS-e fora do seu endereço: \"%1\".")
                                     .arg(endereco.left(200)));
        platform::net::HttpRequest baixa;
        baixa.url = endereco;
        baixa.headers = {{"Cookie", cookie.toUtf8()}};
        const QByteArray bytes = pedeAoServidorExp(baixa);
        const QString arquivo = QDir(pasta).filePath(nomeArquivoExp(numero) + QStringLiteral(".xml"));
        gravaExp(arquivo, bytes);
        // The downloaded file read back as UTF-8 text and written again.
        QFile lido(arquivo);
        if (!lido.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
        const QString texto = QString::fromUtf8(lido.readAll());
        lido.close();
        gravaExp(arquivo, texto.toUtf8());
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4.
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + ExceptionMessage(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        habilitaBotoes(true, true);
        throw rtl::Exception(texto);
    }
}

// ---- e-mail ---------------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoReenviarEmail(Query& selecao, bool pEnviandoAposAutorizacao) {
    if (pEnviandoAposAutorizacao) return;
    bool vazia = true;
    const QString numeros = naoAutorizadasExp(selecao, vazia);
    if (!numeros.isEmpty())
        platform::ui::Recusa(QStringLiteral("Para a(s) nota(s) ") + numeros +
                 QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
                                "Autorizadas ou Canceladas! "));
    if (vazia) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc_Nativo::gerenciaReenvioemails(Query& selecao, bool pEnviandoAposAutorizacao) {
    if (!selecao.Active()) return;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (pEnviandoAposAutorizacao && platform::db::TextoCampo(selecao, "SITUACAO") != QLatin1String("A")) continue;
        enviarEmailNFe(platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), !pEnviandoAposAutorizacao, platform::db::TextoCampo(selecao, "ARQUIVO_NFE").split(u'\n'),
                       selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), platform::db::TextoCampo(selecao, "NOME_DEST"),
                       platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO"), selecao.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsInteger());
    }
}

void TF_eDoc_Nativo::enviarEmailNFe(const QString& chave_acesso, bool exibirProgresso, const QStringList& xml, long long codigo_empresa,
                                    const QString& nome_dest, const QString& numero, long long id_entidade) {
    try {
        if (!spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
        platform::fiscal::TspdNFe& kit = *spdNFe;
        const QString nome = nomeArquivoExp(chave_acesso);
        // 2.
        const QString assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
        const QString mensagem = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
        // 3.
        if (exibirProgresso) {
            exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        }
        // 4. The addresses before the files: a recipient without one gets no DANFE made for
        // nothing (after every send, too).
        abrirEmails(id_entidade, codigo_empresa);
        if (Q_email->IsEmpty()) {
            if (exibirProgresso)
                exibirLog(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome_dest + QStringLiteral(", nota :") + numero, clRed);
            return;
        }
        // 1.
        const QString arquivoPdf = GetNomeDiretorioTemp() + nome + QStringLiteral(".pdf");
        const QString arquivoXml = GetNomeDiretorioTemp() + nome + QStringLiteral(".xml");
        if (Caminho_RTM.isEmpty()) Caminho_RTM = kit.GetDiretorioTemplates() + QStringLiteral("Danfe\\retrato.rtm");
        const QString texto = xml.join(u'\n');
        gravaExp(arquivoXml, texto.toUtf8());
        validaException(kit.ExportarDanfe(QStringLiteral("1"), texto, Caminho_RTM, 1, arquivoPdf, false));
        // 5.
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            if (exibirProgresso) exibirLog(QStringLiteral("Enviando email..."), clBlack);
            configurarEmail(kit.GetEmailSettings(), assunto, mensagem);
            const QString resposta = kit.EnviarNotaDestinatarioAnexos(arquivoPdf, arquivoXml);
            if (exibirProgresso) exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(resposta);
            if (exibirProgresso)
                exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") +
                              nome_dest,
                          clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6. The next note is still mailed.
        habilitaBotoes(true, true);
        if (exibirProgresso) exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc_Nativo::abrirEmails(long long id_entidade, long long codigo_empresa) {
    Q_email->Close();
    Q_email->ParamByName(QStringLiteral("id_entidade")).setValue(id_entidade);
    Q_email->ParamByName(QStringLiteral("codigo_empresa")).setValue(codigo_empresa);
    Q_email->Open();
}

void TF_eDoc_Nativo::configurarEmail(platform::fiscal::TEmailSettings& s, const QString& assunto, const QString& mensagem) {
    s.ServidorSmtp = platform::db::TextoCampo(*Q_email, "SERVIDOR_SMTP");
    s.Porta = int(Q_email->FieldByName(QStringLiteral("PORTA_SMTP")).AsInteger());
    s.EmailRemetente = platform::db::TextoCampo(*Q_email, "EMAIL_REMETENTE");
    s.Usuario = platform::db::TextoCampo(*Q_email, "USUARIO_AUT_SMTP");
    s.Senha = platform::db::TextoCampo(*Q_email, "SENHA_EMAIL");
    s.EmailDestinatario = platform::db::TextoCampo(*Q_email, "EMAIL");
    s.CC.clear();
    s.CCo.clear();
    s.Assunto = assunto;
    s.Mensagem = mensagem;
}

void TF_eDoc_Nativo::btnReenviaClick(QObject*) {
    executaAcao([this] {
        reenviarEmailFacade();
        enviarEmailsRomaneio(*this);
    });
}

void RegistraExportacaoNativo() {
    GanchosPainelNativo& g = Ganchos();
    g.VerificaSelecaoExportaXml = [](TF_eDoc_Nativo& p, Query& selecao) { p.verificaSelecaoExportaXml(selecao); };
    g.GerenciaExportacao = [](TF_eDoc_Nativo& p, Query& selecao, const QString& pasta) { p.gerenciaExportacao(selecao, pasta); };
    g.VerificaSelecaoReenviarEmail = [](TF_eDoc_Nativo& p, Query& selecao) { p.verificaSelecaoReenviarEmail(selecao, false); };
    g.GerenciaReenvioemails = [](TF_eDoc_Nativo& p, Query& selecao) { p.gerenciaReenvioemails(selecao, false); };
    g.ObservacoesRomaneio = [](TF_eDoc_Nativo& p) { p.btnObservacoesRomaneioClick(nullptr); };
    g.ObservacoesCompraGado = [](TF_eDoc_Nativo& p) { p.btnObservacoesCompraGadoClick(nullptr); };
    GanchosEnvio().EmailAposAutorizacao = [](TF_eDoc_Nativo& p, Query& selecao) {
        // The states the send has just written.
        selecao.Close();
        selecao.Open();
        p.verificaSelecaoReenviarEmail(selecao, true);
        p.gerenciaReenvioemails(selecao, true);
    };
}

}  // namespace edoc
