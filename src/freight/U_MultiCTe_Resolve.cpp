// The resolve's hand-over of the notes and fetch of the load's CT-e and MDF-e, the view and print
// of their PDFs, and the load's cancellation at the transport-management service.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include "frame/U_VELMO.h"
#include "freight/U_MultiCTe.h"
#include "freight/U_MultiCTeMotivoCancelamento.h"
#include "freight/U_MultiCTe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/net/SoapClient.h"
#include "platform/os/Folders.h"
#include "platform/os/PdfMerge.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSMDFe/WSMDFe.h"
#include "soap/WSNFe/WSNFe.h"

namespace freight {

using namespace platform::ui;
using platform::db::Sql;
using platform::net::soap::Message;

namespace {

QString campoR(platform::db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }
QVariant valorR(platform::db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).Value(); }

// Leaves the query open on the integration row of that order in that load. It may be empty, so
// callers test IsEmpty before they edit.
void reabreItem(platform::db::Query& item, qint64 romaneio, const QVariant& pedido) {
    item.Close();
    item.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    item.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    item.Open();
}

QByteArray pdfDeBase64(const QString& texto, const QString& documento) {
    // Decoding is strict: one character outside the Base64 alphabet fails the whole text instead
    // of being skipped, so a damaged PDF is not stored. An empty text decodes to an empty array
    // and raises nothing.
    const auto r = QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) throw rtl::Exception(QStringLiteral("O PDF do ") + documento + QStringLiteral(" não veio em Base64."));
    return *r;
}

}  // namespace

// Each code unit gives two bytes: "A" (U+0041) becomes 41 00 and "€" (U+20AC) becomes AC 20. A
// character beyond U+FFFF is two units in a QString and so takes four bytes.
QByteArray TF_MultiCTe::CorpoXMLNFe(const QString& xml) {
    QByteArray b;
    b.reserve(xml.size() * 2);
    for (QChar c : xml) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

// The parameter is set on the closed query so that Open reads the rows afresh. The cancellation
// steps call this before each write, in order to edit the row as it now stands in the database and
// not a copy read before a service call.
void TF_MultiCTe::ReabreRomaneioMultiCTe() {
    auto& rm = *Q_RomaneioMultiCTe;
    rm.Close();
    rm.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
    rm.Open();
    if (!rm.IsEmpty()) rm.Last();
}

// Reads the stored XML, uploads it, logs the answer and then keeps the token. The returned message
// is the form in which IntegraNotaFiscal expects the token.
Message TF_MultiCTe::EnviaXMLNFe(const QVariant& pedido, const QVariant& idNotaFiscal) {
    Sql nota(Q_ArquivoNFe_MultiCTe_SQL, {{"ID_NOTA_FISCAL", idNotaFiscal}});
    auto& q = nota.Open();
    // Without a row there is no number either, and the error text then ends after the colon.
    const QString numero = q.IsEmpty() ? QString() : campoR(q, "NUMERO_DOCUMENTO");
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ARQUIVO_NFE")).IsNull())
        throw rtl::Exception(QStringLiteral("Não encontrado o Arquivo XML para a NFe: ") + numero);
    // Declared before the proxy, so it is destroyed after it; the proxy works through this client.
    auto rio = CriaClienteSOAP();
    auto nfe = soap::wsnfe::GetINFe(false, EnderecoServico(1), rio.get());
    const auto r = nfe->EnviarArquivoXMLNFe(CorpoXMLNFe(q.FieldByName(QStringLiteral("ARQUIVO_NFE")).AsString()));
    const int codigo = r.CodigoMensagem();
    const QString texto = r.Mensagem(), token = r.Objeto(), romaneio = QString::number(FSequencialRomaneio);
    const RecursoMultiCTe& recurso = RecursoMultiCTePorNome("EnviarArquivoXMLNFe");
    const QString chave = idNotaFiscal.toString();
    // This code is handled before RegistraRetornoMultiCTe, which raises on the codes its resource
    // counts as failures. The token is returned, but it is not written to the order's integration
    // row and no success line is shown.
    if (codigo == 500) {
        // The service hands a token out with 500 too; the log keeps that code in sight.
        QString identificador = QString::fromUtf8(recurso.identificador);
        identificador.replace(QStringLiteral("%1"), romaneio).replace(QStringLiteral("%2"), numero);
        GravaLogIntegracao(QString::fromLatin1(recurso.nome), chave, FXMLResponse, FXMLRequest, false, QStringLiteral("500 - ") + texto,
                           identificador);
        return soap::wsnfe::TokenNF2(token);
    }
    // Raises on a failure code, so the success line and the stored token below are reached only
    // after an accepted upload.
    RegistraRetornoMultiCTe(recurso, chave, {romaneio, numero, QString()}, codigo, texto);
    exibirLog(QStringLiteral("Envio do XML da NFe: ") + numero + QStringLiteral(" realizado com sucesso!"), clGreen);
    auto& item = *Q_ItemMultiCTe;
    reabreItem(item, FSequencialRomaneio, pedido);
    // A missing integration row is not created here; the token is still returned, and
    // IntegraNotaFiscal inserts the row when it marks the order.
    if (!item.IsEmpty()) {
        item.Edit();
        item.FieldByName(QStringLiteral("TOKEN_NF")).SetValue(token);
        item.Post();
    }
    return soap::wsnfe::TokenNF2(token);
}

// `protocolos` goes to the service unchanged; its order protocol is read only to fill the
// identifier of the log row. The order is marked after the answer has been logged as a success, so
// a refused call leaves INTEGRADO as it was.
void TF_MultiCTe::IntegraNotaFiscal(const Message& protocolos, const Message& token, const QVariant& pedido) {
    auto rio = CriaClienteSOAP();
    auto nfe = soap::wsnfe::GetINFe(false, EnderecoServico(1), rio.get());
    const auto r = nfe->IntegrarNotasFiscais(protocolos, {token});
    const QString protocoloPedido = QString::number(protocolos.get(u"protocoloIntegracaoPedido").toInt());
    RegistraRetornoMultiCTe(RecursoMultiCTePorNome("IntegrarNotasFiscais"), pedido.toString(),
                            {QString::number(FSequencialRomaneio), pedido.toString(), protocoloPedido}, r.CodigoMensagem(), r.Mensagem());
    exibirLog(QStringLiteral("Token NFe integrado com sucesso!"), clGreen);
    auto& item = *Q_ItemMultiCTe;
    reabreItem(item, FSequencialRomaneio, pedido);
    // An order without an integration row gets one now, so the mark is kept even if no earlier
    // step created the row.
    if (item.IsEmpty()) {
        item.Insert();
        item.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido);
    } else {
        item.Edit();
    }
    item.FieldByName(QStringLiteral("INTEGRADO")).SetValue(1);
    item.Post();
}

QString TF_MultiCTe::LetraSituacaoCTe(int situacao) {
    // Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao,
    // EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinatura-
    // Cancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe,
    // ContingenciaFSDA, AnuladoGerencialmente.
    static const char kLetras[] = "ACGRPTCIPPRPPPPPPC";
    // sizeof counts the closing zero, hence the minus one: with 18 letters the ordinals 0 to 17
    // are valid, 0 gives "A", and 18 gives an empty text. The letters stand in the order of the
    // service's ordinals, so a new state may only be added at its own position.
    if (situacao < 0 || situacao >= int(sizeof kLetras) - 1) return {};
    return QString(QLatin1Char(kLetras[situacao]));
}

QString TF_MultiCTe::LetraSituacaoMDFe(int situacao) {
    // Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento,
    // Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio,
    // EventoInclusaoMotoristaEnviado.
    static const char kLetras[] = "PDPPAPAPCDPPP";
    // The same bound for 13 letters, ordinals 0 to 12. Ordinals 4 and 6 both give "A", the letter
    // by which BuscaMDFes chooses the load's document.
    if (situacao < 0 || situacao >= int(sizeof kLetras) - 1) return {};
    return QString(QLatin1Char(kLetras[situacao]));
}

// The forms are tried in turn and the first valid one wins: "05/03/2024 10:20:30" is meant for the
// first attempt, "2024-03-05T10:20:30" for the ISO ones. The error quotes the text as received,
// with its blanks.
QDateTime TF_MultiCTe::LeDataHoraServico(const QString& texto) {
    QDateTime dt;
    if (rtl::TryStrToDateTime(texto, dt) && dt.isValid()) return dt;
    dt = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
    if (!dt.isValid()) throw rtl::Exception(QStringLiteral("'%1' não é uma data e hora válida").arg(texto));
    return dt;
}

// Fetches one page at a time, logs each answer and writes every CT-e onto the rows of its orders.
// The refresh is tied to the scope, so it also runs when a page, a date or a PDF raises.
void TF_MultiCTe::BuscaCTes() {
    rtl::ScopeExit atualiza([this] { B_LocalizaClick(this); });
    exibirLog(QStringLiteral("Iniciando Busca de CTEs por Carga."), clBlack);
    exibirLog(QStringLiteral(" "), clBlack);
    const qint32 protocolo = qint32(Q_Romaneio->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger());
    // The page size is the number of note rows, read once before the loop so that all pages are
    // cut alike.
    const qint32 limite = qint32(Q_NotasFiscais->RecordCount());
    const RecursoMultiCTe& recurso = RecursoMultiCTePorNome("BuscarCTesPorCarga");
    const QStringList valores{QString::number(FSequencialRomaneio), QString(), QString::number(protocolo)};
    // The service may hold more CT-e than the load has notes: the pages are read to the end.
    qint32 inicio = 0;
    for (bool primeira = true;; primeira = false) {
        auto rio = CriaClienteSOAP();
        auto cte = soap::wscte::GetICTe(false, EnderecoServico(2), rio.get());
        const auto r = cte->BuscarCTesPorCarga(protocolo, soap::wscte::TipoDocumentoRetorno::Todos, inicio, limite);
        // Must come before the logging call, which takes the answer from FXMLResponse. A
        // successful answer carries whole XML and PDF texts, and these stay out of the log; a
        // failed one is logged as received.
        if (SucessoMultiCTe(recurso, r.CodigoMensagem())) FXMLResponse.clear();
        RegistraRetornoMultiCTe(recurso, QString::number(FSequencialRomaneio), valores, r.CodigoMensagem(), r.Mensagem());
        // Further pages are part of the same search, so success is announced only for the first.
        if (primeira) {
            exibirLog(QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), clGreen);
            exibirLog(QStringLiteral(" "), clBlack);
        }
        const auto itens = r.Itens();
        for (const auto& c : itens) {
            // The order protocols are what ties a CT-e to rows here. One that names no order has
            // no row to go to and is skipped.
            std::vector<qint64> pedidos;
            for (const auto& p : c.record.get(u"ProtocolosDePedidos").array()) pedidos.push_back(p.toInt());
            if (pedidos.empty()) continue;
            const QString documento = QStringLiteral("CTe ") + QString::number(c.Numero());
            QDateTime emissao;
            // Caught only to put the CT-e's number in front of the message; the error still ends
            // the search.
            try {
                emissao = LeDataHoraServico(c.DataEmissao());
            } catch (const std::exception& e) {
                throw rtl::Exception(QStringLiteral("Data de emissão do ") + documento + QStringLiteral(": ") + ExceptionMessage(e));
            }
            // The state may be absent from the answer; an empty letter is then stored, which
            // ImportaCTesMultiCTe does not take for an authorised CT-e.
            const auto situacao = c.SituacaoCTeSefaz();
            // The XML goes in as received: its signature covers every character.
            Sql(AtualizaCTeMultiCTe_SQL, {{"CTE_NUMERO", c.Numero()},
                                          {"CTE_SERIE", c.Serie()},
                                          {"CTE_CHAVE_ACESSO", c.Chave()},
                                          {"CTE_DATA_EMISSAO", emissao.date()},
                                          {"CTE_SITUACAO", situacao ? LetraSituacaoCTe(*situacao) : QString()},
                                          {"CTE_XML", c.XML()},
                                          {"CTE_PDF", pdfDeBase64(c.PDF(), documento)},
                                          {"PROTOCOLOS", platform::db::ArrayText(pedidos)}})
                .Exec();
        }
        // Moves on by what was received, not by the page size, so a short page skips nothing. With
        // 3 note rows and 7 CT-e the pages start at 0, 3 and 6 and the loop ends at 7. An empty
        // page ends it too, whatever total the service states; otherwise the same page would be
        // asked for without end.
        inicio += qint32(itens.size());
        if (itens.empty() || inicio >= r.NumeroTotalDeRegistro()) break;
    }
}

// Makes a single call, without paging, and stores one MDF-e on the load's integration row. As in
// BuscaCTes, the screen is refreshed on every way out.
void TF_MultiCTe::BuscaMDFes() {
    rtl::ScopeExit atualiza([this] { B_LocalizaClick(this); });
    exibirLog(QStringLiteral("Iniciando Busca de MDFes por Carga."), clBlack);
    exibirLog(QStringLiteral(" "), clBlack);
    const qint32 protocolo = qint32(Q_Romaneio->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger());
    const RecursoMultiCTe& recurso = RecursoMultiCTePorNome("BuscarMDFesPorCarga");
    auto rio = CriaClienteSOAP();
    auto mdfe = soap::wsmdfe::GetIMDFe(false, EnderecoServico(3), rio.get());
    const auto r = mdfe->BuscarMDFesPorCarga(protocolo, soap::wsmdfe::TipoDocumentoRetorno::PDF, 0, qint32(Q_NotasFiscais->RecordCount()));
    // Cleared before logging for the same reason as in BuscaCTes: the answer of a success holds
    // the PDFs.
    if (SucessoMultiCTe(recurso, r.CodigoMensagem())) FXMLResponse.clear();
    RegistraRetornoMultiCTe(recurso, QString::number(FSequencialRomaneio), {QString::number(FSequencialRomaneio), QString(), QString::number(protocolo)},
                            r.CodigoMensagem(), r.Mensagem());
    exibirLog(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const auto itens = r.Itens();
    // An empty list is a success without documents: the call is logged and the integration row
    // stays untouched.
    if (itens.empty()) return;
    // A load re-issued after a rejection lists several: the authorised one is the load's.
    const soap::wsmdfe::MDFe2* escolhido = &itens.back();
    // The loop does not stop at a match, so among several authorised ones the last in the list
    // wins. With the states 9, 4 and 2 the choice starts on the third and moves to the second,
    // whose letter is "A". The pointer refers into `itens`, which must outlive its use below.
    for (const auto& m : itens)
        if (m.IsStatusMDFeStored() && LetraSituacaoMDFe(int(m.statusMDFe())) == QLatin1String("A")) escolhido = &m;
    const auto& m = *escolhido;
    const QString documento = QStringLiteral("MDFe ") + QString::number(m.Numero());
    QDateTime emissao;
    try {
        emissao = LeDataHoraServico(m.DataEmissao());
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Data de emissão do ") + documento + QStringLiteral(": ") + ExceptionMessage(e));
    }
    // The date is stored without its time, and the row is found by the protocol that was asked
    // about.
    Sql(AtualizaMDFeMultiCTe_SQL, {{"MDFE_NUMERO", m.Numero()},
                                   {"MDFE_SERIE", m.Serie()},
                                   {"MDFE_CHAVE_ACESSO", m.Chave()},
                                   {"MDFE_DATA_EMISSAO", emissao.date()},
                                   {"MDFE_SITUACAO", m.IsStatusMDFeStored() ? LetraSituacaoMDFe(int(m.statusMDFe())) : QString()},
                                   {"MDFE_PDF", pdfDeBase64(m.PDF(), documento)},
                                   {"PROTOCOLO_INTEGRACAO", protocolo}})
        .Exec();
}

// Usable only inside ImprimeDocumentos, which opens the folder named by pastaAcao_. The merge
// library is checked first, so nothing is written when the files could not be joined afterwards.
QString TF_MultiCTe::GravaArquivoPDF(const QVariant& id, bool cte) {
    if (!platform::os::pdfMergeAvailable())
        throw rtl::Exception(
            QStringLiteral("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. "));
    Sql s(cte ? Q_PdfCTe_MultiCTe_SQL : Q_PdfMDFe_MultiCTe_SQL, {{cte ? "ID_ITEM_MULTICTE" : "ID_ROMANEIO_MULTICTE", id}});
    auto& q = s.Open();
    // An empty name is not an error here; ImprimeDocumentos leaves it out of its list.
    if (q.IsEmpty()) return {};
    try {
        // With an empty folder name the file would be created relative to the process's current
        // directory.
        if (pastaAcao_.isEmpty()) throw std::runtime_error("nenhuma pasta de trabalho aberta");
        const QString nome = pastaAcao_ + campoR(q, "NOME").trimmed() + QStringLiteral(".PDF");
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error(f.errorString().toStdString());
        const QByteArray pdf = q.FieldByName(QStringLiteral("PDF")).AsBytes();
        // A full disk can show as a short write or only when the buffer is flushed, so both are
        // tested; the closing done by the destructor would report nothing.
        if (f.write(pdf) != pdf.size() || !f.flush()) throw std::runtime_error(f.errorString().toStdString());
        return nome;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Falha ao gravar o arquivo PDF. ") + ExceptionMessage(e));
    }
}

// Writes the stored PDFs into a new folder, joins them into one file and hands that to the viewer
// or the printer. Every failure is raised, and the click handlers turn it into a memo text.
void TF_MultiCTe::ImprimeDocumentos(bool imprime, bool cte) {
    // Only the CT-e depend on ticks; the MDF-e is taken from the load's own row.
    if (cte && QuantidadeSelecionada() == 0)
        throw rtl::Exception(QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"));
    // Each action writes into a folder of its own inside the user's private one: another user
    // or another action cannot read, replace or race its files.
    QTemporaryDir pasta(platform::os::privateTempFolder() + QStringLiteral("documentos-XXXXXX"));
    if (!pasta.isValid()) throw rtl::Exception(QStringLiteral("Falha ao gravar o arquivo PDF. ") + pasta.errorString());
    pasta.setAutoRemove(false);  // the viewer or the print queue reads the file after we return
    pastaAcao_ = pasta.path() + u'/';
    // Clears the name on every way out, so GravaArquivoPDF refuses to run outside an action. The
    // folder itself remains.
    rtl::ScopeExit fim([this] { pastaAcao_.clear(); });
    QStringList arquivos;
    // Ticked rows that lead to the same file name, as the orders of one CT-e may, put it in the
    // merged document once. The order of first appearance is kept.
    auto junta = [&arquivos](const QString& nome) {
        if (!nome.isEmpty() && !arquivos.contains(nome)) arquivos << nome;
    };
    if (cte) {
        const auto& g = *cxGridNotasFiscaisDBBTV;
        // Walks the rows as the grid shows them and maps each to its record, so the merged pages
        // follow the sorting on the screen.
        for (int i = 0; i < g.ViewRowCount(); ++i) {
            const int r = g.RecordOfViewRow(i);
            // A ticked note that has no CT-e number yet is passed over silently. If that holds for
            // all ticked rows, the list stays empty and the error below is raised.
            if (g.Value(r, QStringLiteral("SEL")).toInt() == 1 && g.Value(r, QStringLiteral("CTE_NUMERO")).toLongLong() > 0)
                junta(GravaArquivoPDF(g.Value(r, QStringLiteral("ID_ITEM_MULTICTE")), true));
        }
    } else {
        junta(GravaArquivoPDF(Q_Romaneio->FieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE")).Value(), false));
    }
    if (arquivos.isEmpty()) throw rtl::Exception(QStringLiteral("Nenhum arquivo pdf foi gerado."));
    const QString juncao = pastaAcao_ + QStringLiteral("Merge.pdf");
    try {
        platform::os::mergePdfs(arquivos, juncao);
    } catch (const platform::os::PdfError& e) {
        throw rtl::Exception(QStringLiteral("Erro ao juntar os arquivos PDF: ") + QString::fromUtf8(e.what()));
    }
    if (!(imprime ? velmo::ImprimeArquivo(juncao) : velmo::AbreArquivo(juncao)))
        throw rtl::Exception((imprime ? QStringLiteral("Não foi possível imprimir o arquivo ") : QStringLiteral("Não foi possível abrir o arquivo ")) +
                             juncao);
}

namespace {

// Common frame of the four view and print buttons: it does nothing while an action runs and ends
// an EAbort without a message. Other errors are shown between the prefix, which opens the
// parenthesis, and the closing one added here.
void documentos(TF_MultiCTe& t, bool imprime, bool cte, const char* prefixo) {
    if (t.AcaoEmAndamento()) return;
    try {
        t.ImprimeDocumentos(imprime, cte);
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& e) {
        t.exibirLog(QStringLiteral(" "), clBlack);
        t.exibirLog(QString::fromUtf8(prefixo) + u'\n' + ExceptionMessage(e) + QStringLiteral("\n)"), clRed);
    }
}

}  // namespace

// In these four calls the first flag chooses printing over viewing and the second the CT-e over
// the MDF-e.
void TF_MultiCTe::btnVisualizaCTeClick(QObject*) { documentos(*this, false, true, "Erro ao Visualizar CTe. ("); }
void TF_MultiCTe::btnImprimeCTeClick(QObject*) { documentos(*this, true, true, "Erro ao Imprimir CTe. ("); }
void TF_MultiCTe::btnVisualizaMDFeClick(QObject*) { documentos(*this, false, false, "Erro ao Visualizar MDFe. ("); }
void TF_MultiCTe::btnImprimeMDFeClick(QObject*) { documentos(*this, true, false, "Erro ao Imprimir MDFe. ("); }

void TF_MultiCTe::btnCancelaNFeClick(QObject*) {
    // The handler can also be called directly from code, where a disabled button does not hold it
    // back.
    if (!btnCancelaNFe->isEnabled()) return;
    ExecutaAcao([this] {
        const qint32 protocolo = qint32(Q_Romaneio->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger());
        // Declared before the dialog's release, so it runs after it, and it runs on every way out:
        // after a cancellation, after a failure and when the clerk gives up the dialog.
        rtl::ScopeExit situacao([this] {
            // Read from the live row again: a load just cancelled has none left to ask about.
            try {
                ReabreRomaneioMultiCTe();
            } catch (const std::exception&) {
            }
            AtualizaSituacaoCarga(Q_RomaneioMultiCTe->IsEmpty() ? QVariant() : Q_RomaneioMultiCTe->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).Value());
        });
        auto* dialogo = Form::Create<TF_MultiCTeMotivoCancelamento>(this);
        // Frees the dialog at the end of the action, after its text has been copied into `motivo`.
        rtl::ScopeExit libera([dialogo] { dialogo->Free(); });
        // Leaving without Confirmar sends nothing to the service.
        if (dialogo->ShowModal() != mrOk) return;
        const QString motivo = dialogo->Motivo();
        // An EAbort passes on to ExecutaAcao unchanged. Any other error is shown here under the
        // cancellation's own heading and goes no further.
        try {
            SolicitaCancelamentoCarga(protocolo, motivo, velmo::RetornaUsuario());
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // An edit begun before the error is dropped, so a half-filled row is not left pending
            // on the data set.
            if (Q_RomaneioMultiCTe->Editing()) Q_RomaneioMultiCTe->Cancel();
            exibirLog(QStringLiteral(" "), clBlack);
            exibirLog(QStringLiteral("Erro no cancelamento da Carga. (\n") + ExceptionMessage(e) + QStringLiteral("\n)"), clRed);
        }
    });
}

// Sends the request, logs it, marks the row and then asks for the details. A refusal raises in the
// logging call, before the row is marked.
void TF_MultiCTe::SolicitaCancelamentoCarga(qint32 protocolo, const QString& motivo, const QString& usuario) {
    exibirLog(QStringLiteral("Iniciando o Cancelamento da Carga."), clBlack);
    auto rio = CriaClienteSOAP();
    auto cargas = soap::wscargas::GetICargas(false, EnderecoServico(0), rio.get());
    const auto r = cargas->SolicitarCancelamentoDaCarga(protocolo, motivo, usuario);
    RegistraRetornoMultiCTe(RecursoMultiCTePorNome("SolicitarCancelamentoDaCarga"), QString::number(FSequencialRomaneio),
                            {QString::number(FSequencialRomaneio), QString(), QString::number(protocolo)}, r.CodigoMensagem(), r.Mensagem());
    exibirLog(QStringLiteral("Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    ReabreRomaneioMultiCTe();
    auto& rm = *Q_RomaneioMultiCTe;
    if (!rm.IsEmpty()) {
        rm.Edit();
        // Marked before the details are asked for: if that query fails, the row still shows that a
        // cancellation is under way. ConsultaCancelamentoCarga replaces the letter once it has an
        // answer.
        rm.FieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).SetValue(QStringLiteral("E"));
        rm.Post();
    }
    ConsultaCancelamentoCarga(protocolo);
}

// Brings the service's view of the cancellation into the integration row. Missing details or a
// missing state raise, although the call itself has been logged as a success.
void TF_MultiCTe::ConsultaCancelamentoCarga(qint32 protocolo) {
    using soap::wscargas::RetornoSolicitacaoCancelamento;
    exibirLog(QStringLiteral("Iniciando a Consulta do Cancelamento da Carga."), clBlack);
    auto rio = CriaClienteSOAP();
    auto cargas = soap::wscargas::GetICargas(false, EnderecoServico(0), rio.get());
    const auto r = cargas->ConsultarDetalhesCancelamentoDaCarga(protocolo);
    RegistraRetornoMultiCTe(RecursoMultiCTePorNome("ConsultarDetalhesCancelamentoDaCarga"), QString::number(FSequencialRomaneio),
                            {QString::number(FSequencialRomaneio), QString(), QString::number(protocolo)}, r.CodigoMensagem(), r.Mensagem());
    exibirLog(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"), clGreen);
    exibirLog(QStringLiteral(" "), clBlack);
    const auto detalhes = r.Objeto();
    if (!detalhes) throw rtl::Exception(QStringLiteral("A consulta do cancelamento não trouxe os detalhes da carga."));
    const auto estado = detalhes->SituacaoCancelamento();
    if (!estado) throw rtl::Exception(QStringLiteral("A consulta do cancelamento não trouxe a situação do cancelamento."));
    // Everything is read before the row is touched: a bad answer leaves the row as it was.
    QVariant data;
    // A blank date is accepted and stored as null, since a cancellation still waiting may have
    // none. A date that is filled in but unreadable raises here, before the row is edited.
    if (!detalhes->DataCancelamento().trimmed().isEmpty()) data = LeDataHoraServico(detalhes->DataCancelamento());
    QString letra, rejeicao;
    // Waiting for approval and being cancelled share the letter "E", the one
    // SolicitaCancelamentoCarga has already set, so the row changes its state only on a final
    // answer.
    switch (*estado) {
    case RetornoSolicitacaoCancelamento::Cancelada: letra = QStringLiteral("C"); break;
    case RetornoSolicitacaoCancelamento::CancelamentoRejeitado:
        letra = QStringLiteral("R");
        rejeicao = detalhes->MotivoRejeicaoCancelamento();
        break;
    case RetornoSolicitacaoCancelamento::EmCancelamento:
    case RetornoSolicitacaoCancelamento::AguardandoAprovacao: letra = QStringLiteral("E"); break;
    }
    ReabreRomaneioMultiCTe();
    auto& rm = *Q_RomaneioMultiCTe;
    // Without an integration row there is nowhere to keep the details; the method ends without an
    // error.
    if (rm.IsEmpty()) return;
    rm.Edit();
    rm.FieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).SetValue(letra);
    rm.FieldByName(QStringLiteral("DATA_CANCELAMENTO")).SetValue(data);
    rm.FieldByName(QStringLiteral("USUARIO_CANCELAMENTO")).SetValue(detalhes->UsuarioERP());
    rm.FieldByName(QStringLiteral("MOTIVO_CANCELAMENTO")).SetValue(detalhes->MotivoCancelamento());
    // Filled only for a rejection. In the other cases the empty text overwrites the reason left by
    // an earlier rejected request.
    rm.FieldByName(QStringLiteral("MOTIVO_REJEICAO_CANCELAMENTO")).SetValue(rejeicao);
    rm.Post();
}

}  // namespace freight
