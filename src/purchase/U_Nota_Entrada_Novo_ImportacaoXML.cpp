// The supplier-document tab's actions: the ticks (all, none, inverted, one kind at a time), the
// rows coloured by the legend, hiding a document from the list and showing it again, and the log
// of the actions.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <pugixml.hpp>

#include <cstring>
#include <memory>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocFabrica.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Zip.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Screens.h"
#include "purchase/DocumentoFornecedorSefaz.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VerificacaoXmlFornecedor.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {
// Literals in this source are UTF-8, so accented captions and messages go through here. Latin-1
// decoding would turn one accented letter into two wrong characters, and a comparison such as the
// one with "Não" would then fail.
QString fx(const char* t) { return QString::fromUtf8(t); }
// The quotation marks belong to the text: ignoraImportacao puts it between the opening of its
// question and the closing "?", the same way for marking and unmarking.
const char kIgnorada[] = "\"Importação de XML ignorada\"";
}  // namespace

// Adds the tab's buttons to the column at the right and wires them, the grid events and the button
// of the manifestation column. The grid, the tab and the two ignore buttons are used here without
// being created, so they must exist before the call.
void TF_Nota_Entrada_Novo::criaAcoesImportacaoXML(QVBoxLayout* direita) {
    auto* aba = tsImportacaoXML;
    auto botao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new SpeedButton(aba, fx(nome), fx(texto));
        if (*dica) b->setToolTip(fx(dica));
        b->setMinimumWidth(130);
        // Inserting at count - 1 puts each new button just before the layout's last item, which
        // therefore stays at the bottom. With three items the button gets index 2 and the old last
        // item moves to index 3, so buttons appear in the order of the calls below.
        direita->insertWidget(direita->count() - 1, b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", "");
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", "");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", "");
    b_importa_nota = botao("b_importa_nota", "&Gerar Nota Entrada", "Importar XML e Gerar Documento de Entrada");
    b_importa_nota->OnClick = [this](QObject* s) { b_importa_notaClick(s); };
    btnImportarManual = botao("btnImportarManual", "Importar XML", "Importar XML manual para base");
    btnImportarManual->OnClick = [this](QObject* s) { btnImportarManualClick(s); };
    btnArquivoRTM = botao("btnArquivoRTM", "DaNFe/DaCTe", "Download DaNFe/DaCTe");
    btnArquivoRTM->OnClick = [this](QObject*) { ExportaDanfeDacte(); };
    btnForcarDownloadXML = botao("btnForcarDownloadXML", "", "Forçar importação do XML");
    btnForcarDownloadXML->OnClick = [this](QObject* s) { btnForcarDownloadXMLClick(s); };
    btnForcarDownloadXML->setVisible(false);
    btnForcarDownloadXML->setEnabled(false);
    b_SelecionarTodos->OnClick = [this](QObject*) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](QObject*) { InverteSelecao(); };
    btnIgnorarImportacao->OnClick = [this](QObject* s) { btnIgnorarImportacaoClick(s); };
    btnDesfazerIgnorarImportacao->OnClick = [this](QObject* s) { btnDesfazerIgnorarImportacaoClick(s); };

    // The kind passed on is that of the dataset's current row, so the dataset must stand on the
    // row whose tick was edited. The empty test avoids reading a field when there is no row.
    grd_ImportacaoXml->OnCheckEdited = [this](QObject*) {
        if (!Q_ImportaXML->IsEmpty()) ValidaEspecieSelecionada(Q_ImportaXML->FieldByName(QStringLiteral("ESPECIE")).AsString());
    };
    grd_ImportacaoXml->OnCellStyle = [this](platform::ui::Grid& g, const GridCell& c) { return view_ImportacaoXmlCustomDrawCell(g, c); };
    // The column is found by its name, and the result goes straight into the index without a test.
    // Renaming the column in the grid must be repeated here.
    auto& mde = grd_ImportacaoXml->Columns()[size_t(grd_ImportacaoXml->ColumnIndex(QStringLiteral("view_ImportacaoXmlMdeDescricao")))];
    mde.ButtonWidth = 20;
    mde.Hint = fx("Clique aqui para visualizar os Detalhes da Manifestação");
    // The button appears for exactly two values of MDE, compared with case and accents; a row with
    // "Não" gets none. The test is made for the record being drawn, not for the current one.
    mde.ShowsButton = [](const platform::ui::Grid& g, int rec) {
        const QString v = g.Value(rec, QStringLiteral("MDE")).toString();
        return v == fx("Sim") || v == fx("Sim/Confirmado");
    };
    mde.OnButtonClick = [this](platform::ui::Grid&, int) { cxEditRepository1ButtonItem1PropertiesButtonClick(grd_ImportacaoXml); };
    criaBotaoManifestacao(direita);
}

// Every tick set (or cleared) in memory; the row current before is current again, also after an error.
void TF_Nota_Entrada_Novo::MarcaTodos(int valor) {
    platform::db::ControlsOff quieto(*Q_ImportaXML, platform::db::ControlsOff::KeepRecord);
    // The field is looked up once, before the loop: it belongs to the dataset and gives the value
    // of whichever record is current, so it stays good while Next moves on.
    auto& marca = Q_ImportaXML->FieldByName(QStringLiteral("CHECK"));
    for (Q_ImportaXML->First(); !Q_ImportaXML->Eof(); Q_ImportaXML->Next()) {
        Q_ImportaXML->Edit();
        marca.SetValue(valor);
        Q_ImportaXML->Post();
    }
}

// Works on the dataset's rows, each with its own Edit and Post. Whatever is not "1" counts as
// unticked, null included: ticks of 1, 0 and null become 0, 1 and 1.
void TF_Nota_Entrada_Novo::InverteSelecao() {
    platform::db::ControlsOff quieto(*Q_ImportaXML, platform::db::ControlsOff::KeepRecord);
    auto& marca = Q_ImportaXML->FieldByName(QStringLiteral("CHECK"));
    for (Q_ImportaXML->First(); !Q_ImportaXML->Eof(); Q_ImportaXML->Next()) {
        Q_ImportaXML->Edit();
        marca.SetValue(marca.AsString() == QLatin1String("1") ? 0 : 1);
        Q_ImportaXML->Post();
    }
}

// Keeps the ticked rows to one kind. The rows in the grid's view are searched for a ticked one of
// another kind; when there is one, the tick just set is taken back and the edit ends in an abort.
// With an NF-e ticked, ticking a CT-e unticks the CT-e and leaves the NF-e as it was.
void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const QString& especie) {
    bool outra = false;
    // The edited row may be met here as well, but its kind equals the one given, so it can't count
    // as the other.
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        if (grd_ImportacaoXml->Value(rec, QStringLiteral("CHECK")).toString() == QLatin1String("1") &&
            grd_ImportacaoXml->Value(rec, QStringLiteral("ESPECIE")).toString() != especie)
            outra = true;
    });
    if (!outra) return;
    AdicionaResultado(fx("Não é permitido selecionar NF-e e CTe simultaneamente!"), 255);
    // The grid's edit may have left the record in edit state already, so Edit is called just from
    // Browse. Post then closes the edit in both cases.
    if (Q_ImportaXML->State() == platform::db::DataSetState::Browse) Q_ImportaXML->Edit();
    Q_ImportaXML->FieldByName(QStringLiteral("CHECK")).SetValue(0);
    Q_ImportaXML->Post();
    // The abort comes after Post, so the cleared tick is already stored in the record when the
    // exception leaves the grid's event.
    rtl::Abort();
}

// Counts the ticked rows in the grid's view; with soAutorizadas the situation must also be exactly
// "AUTORIZADA". Importing and exporting both decide by this number, and the selection loop of
// b_importa_notaClick repeats the same two tests, so a change here must be made there too.
int TF_Nota_Entrada_Novo::QuantidadeSelecionada(bool soAutorizadas) const {
    int n = 0;
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        if (grd_ImportacaoXml->Value(rec, QStringLiteral("CHECK")).toString() != QLatin1String("1")) return;
        if (soAutorizadas && grd_ImportacaoXml->Value(rec, QStringLiteral("SITUACAO")).toString() != QLatin1String("AUTORIZADA")) return;
        ++n;
    });
    return n;
}
int TF_Nota_Entrada_Novo::QuantidadeSelecionada() const { return QuantidadeSelecionada(false); }
int TF_Nota_Entrada_Novo::QuantidadeSelecionadaAutorizada() const { return QuantidadeSelecionada(true); }

GridCellStyle TF_Nota_Entrada_Novo::view_ImportacaoXmlCustomDrawCell(platform::ui::Grid& g, const GridCell& c) {
    // A row's style reads only fields a search brings: decided once per row until the list is read again.
    if (c.Record < 0) return {};
    // The cache grows on demand to fit the record drawn: record 7 with an empty cache makes eight
    // entries, of which the others stay unset until their rows are drawn.
    if (size_t(c.Record) >= estiloLinhas_.size()) estiloLinhas_.resize(size_t(c.Record) + 1);
    auto& memo = estiloLinhas_[size_t(c.Record)];
    if (!memo) memo = estiloDocumento(g, c.Record);
    // The style is copied before the selection colours go in. Written into the cached entry, white
    // on navy would stay on the row after the selection moved away. A struck-out row keeps its
    // strike when selected, since just the two colours are replaced.
    GridCellStyle st = *memo;
    if (c.Selected) {
        st.Text = QColor(Qt::white);
        st.Background = QColor(0, 0, 0x80);
    }
    return st;
}

// Derives a row's look from its fields. The text colours are read from the legend's labels, so
// recolouring a label recolours its rows once their styles are worked out again. A row that fits
// no case stays black.
GridCellStyle TF_Nota_Entrada_Novo::estiloDocumento(platform::ui::Grid& g, int rec) {
    static const QString sim = fx("Sim"), nao = fx("Não"), confirmado = fx("Sim/Confirmado"), S = QStringLiteral("S"), N = QStringLiteral("N"),
                         A = QStringLiteral("A"), M = QStringLiteral("M");
    // An event may be written as a number or as a two-letter code, and the list holds both forms.
    // The cases below for the other events accept both spellings in the same way.
    static const QStringList desconhecimento{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("DO"), QStringLiteral("OR")};
    GridCellStyle st;
    st.Text = QColor(0, 0, 0);
    st.StrikeOut = false;
    auto texto = [&](const char* campo) { return g.Value(rec, QString::fromLatin1(campo)).toString(); };
    // A document that is not authorised is struck out and left black, whatever its other fields
    // say. This test must stay before the colour chain, which takes authorisation for granted.
    if (texto("SITUACAO").toUpper() != QLatin1String("AUTORIZADA")) {
        st.StrikeOut = true;
        return st;
    }
    const QString mde = texto("MDE"), xml = texto("XML"), cadastrado = texto("CADASTRADO"), evento = texto("EVENTO");
    const QString ciencia = texto("CIENCIAOPERACAO_CONFIRMADA"), origem = texto("ORIGEM_XML");
    // semXml needs both fields to be "Não": a document with no XML that is already registered
    // doesn't count, and falls through the first four cases.
    const bool eSim = mde == sim, eConfirmado = mde == confirmado, semXml = xml == nao && cadastrado == nao;
    // The first case that fits decides. For example MDE "Sim", no XML, not registered, event "CC",
    // CIENCIAOPERACAO_CONFIRMADA "S" and origin "A" takes the colour of lblManifestado. With that
    // flag at "N" the same row fails the first five cases and reaches the last, which gives it the
    // pending colour.
    if (mde == nao && semXml && ciencia == N && origem == A)
        st.Text = FontColorOf(lblPendente);
    else if (eSim && semXml && (evento == QLatin1String("2") || evento == QLatin1String("CC")) && ciencia == S && origem == A)
        st.Text = FontColorOf(lblManifestado);
    else if (eConfirmado && semXml && (evento == QLatin1String("1") || evento == QLatin1String("CO")) && ciencia == S && origem == A)
        st.Text = FontColorOf(lblManifestadoConfirmado);
    else if (eSim && semXml && desconhecimento.contains(evento) && ciencia == S && origem == A)
        st.Text = FontColorOf(lblManifestadoDesconhecimento);
    else if ((eSim || eConfirmado) && xml == sim && cadastrado == nao && ciencia == S && origem == A)
        st.Text = FontColorOf(lblXmlBaixadoAutomatico);
    else if (origem == M)
        st.Text = FontColorOf(lblXmlBaixadoManual);
    else if ((eSim || eConfirmado) && ciencia == N && origem == A)
        st.Text = FontColorOf(lblPendente);
    return st;
}

// Acts on the dataset's current row, not on the ticked ones, and asks first; an answer other than
// yes changes nothing.
void TF_Nota_Entrada_Novo::ignoraImportacao(bool ignorar) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    const QString pergunta = ignorar ? fx("Deseja realmente marcar esse documento como ") : fx("Deseja realmente desmarcar esse documento como ");
    if (MessageDlg(pergunta + fx(kIgnorada) + fx("?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    Sql(Q_IgnorarImportacao_SQL, {{"IGNORAR_IMPORTACAO", ignorar ? 1 : 0},
                                  {"ID_MDECONSULTARETORNO", Q_ImportaXML->FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value()}})
        .Exec();
    // The change was written by its own statement and not through the dataset, so the list has to
    // be searched again to show it.
    btnLocalizaClick(btnLocaliza);
}
void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(QObject*) { ignoraImportacao(true); }
void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(QObject*) { ignoraImportacao(false); }

// Colours are the Windows values (red in the low byte).
void TF_Nota_Entrada_Novo::AdicionaResultado(const QString& texto, int cor, bool negrito) {
    QTextCharFormat formato;
    // The low byte goes to red, the next to green and the third to blue. So 255 gives (255, 0, 0),
    // red; 32768 is 0x8000 and gives (0, 128, 0), green; 16711680 is 0xFF0000 and gives (0, 0,
    // 255), blue. These are the values the messages here use, along with 0 for black.
    formato.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    formato.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    // This cursor is separate from the one the user sees in the box, so adding a line at the end
    // leaves a selection made there alone.
    QTextCursor cursor(redtResultado->document());
    cursor.movePosition(QTextCursor::End);
    // The first message goes into the block an empty document already has; a new block then would
    // leave a blank line on top.
    if (!redtResultado->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
    // Scrolling, repainting and handling the pending messages show the line at once, while the
    // caller is still busy with a slow query. Other events may be handled inside this call, so
    // callers should not count on the screen standing still across it.
    redtResultado->verticalScrollBar()->setValue(redtResultado->verticalScrollBar()->maximum());
    redtResultado->repaint();
    Application::ProcessMessages();
}

namespace {
// The processed document's root element; empty when the text is not XML.
QString raizXml(const QString& xml) {
    // The bytes are kept in a variable because the parser is given a pointer into them, and the
    // name is turned into a QString before the parsed document goes away.
    const QByteArray t = xml.toUtf8();
    pugi::xml_document d;
    if (!d.load_buffer(t.constData(), size_t(t.size()))) return {};
    const char* nome = d.document_element().name();
    // A namespace prefix is cut off, so "ns:nfeProc" and "nfeProc" both give "nfeProc".
    const char* semPrefixo = std::strchr(nome, ':');
    return QString::fromUtf8(semPrefixo ? semPrefixo + 1 : nome);
}
// The CNPJ (else the CPF) of a party of the processed NF-e (emit, dest); empty without it.
QString documentoParte(const QString& xml, const char* parte) {
    const QByteArray t = xml.toUtf8();
    pugi::xml_document d;
    if (!d.load_buffer(t.constData(), size_t(t.size()))) return {};
    // A missing step on this path yields a null node, whose children and values are empty, so no
    // test is needed on the way. The root's own name is not checked; the steps below it must carry
    // no prefix.
    const pugi::xml_node p = d.document_element().child("NFe").child("infNFe").child(parte);
    // The CPF is read when there is no CNPJ element at all. An empty CNPJ element still wins and
    // gives an empty result.
    const char* v = p.child("CNPJ") ? p.child_value("CNPJ") : p.child_value("CPF");
    return QString::fromUtf8(v).trimmed();
}
}  // namespace

// Turns the one ticked, authorised document into an entry: asks the authority for its state,
// fetches the XML if it isn't stored, refuses by manifestation event, and hands it to
// ImportaXMLSelecionado. The list is searched again at the end. None or several ticked documents
// end in an abort before anything is queried.
void TF_Nota_Entrada_Novo::b_importa_notaClick(QObject*) {
    const int autorizadas = QuantidadeSelecionadaAutorizada();
    if (autorizadas == 0) {
        AdicionaResultado(fx("Nenhuma nota foi selecionada para gerar a entrada!"), 255);
        rtl::Abort();
    }
    if (autorizadas > 1) {
        AdicionaResultado(fx("Não é permitido selecionar mais que 1 nota simultaneamente!"), 255);
        MessageDlg(fx("Não é permitido selecionar mais que 1 nota simultaneamente!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // The caller's transaction, if any, is left as it is: nothing here commits it.
    redtResultado->clear();
    // What the steps need is copied out of the grid first, because they write messages, handle
    // pending events and turn the dataset's controls off while they run.
    struct DocumentoMarcado {
        QVariant id;
        QString chave, xml, evento, numero, especie, nsu;
    };
    std::vector<DocumentoMarcado> docs;
    // The sequence number is read from the dataset by record and field index, not through the
    // grid. The number the grid gives for a row is thus used as the dataset's record number too,
    // and the two must mean the same row.
    const int nsu = Q_ImportaXML->FieldByName(QStringLiteral("NSU_COMPLETO")).Index();
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        auto v = [&](const char* c) { return grd_ImportacaoXml->Value(rec, fx(c)); };
        if (v("CHECK").toString() != QLatin1String("1") || v("SITUACAO").toString() != QLatin1String("AUTORIZADA")) return;
        docs.push_back({v("ID_MDECONSULTARETORNO"), v("CHAVE").toString(), v("XML").toString(), v("EVENTO").toString(), v("NNF").toString(),
                        v("ESPECIE").toString().toUpper(), Q_ImportaXML->RecordRaw(rec, nsu).toString()});
    });
    const qint64 empresa = empresaEscolhida();
    for (const auto& d : docs) {
        // vAborta is how the helpers report a document that can't go on: they log the reason, set
        // the flag and return normally. It has to be cleared before each document, and tested
        // after each helper, or a stopped document would continue to the next step.
        vAborta = false;
        const SituacaoFornecedor s = situacaoNaAutoridade(empresa, d.chave, d.especie);
        if (vAborta) continue;
        if (s.estado == SituacaoFornecedor::Cancelada || s.estado == SituacaoFornecedor::Denegada) {
            const bool cancelada = s.estado == SituacaoFornecedor::Cancelada;
            // The new state is stored in the document's row before the refusal is logged, so the
            // search at the end can bring it.
            Sql(Q_SituacaoDocumentoFornecedor_SQL, {{"SITUACAO", cancelada ? fx("CANCELADA") : fx("DENEGADA")}, {"ID_MDECONSULTARETORNO", d.id}})
                .Exec();
            const bool cte = d.especie == QLatin1String("CTE");
            const char* texto = cancelada ? (cte ? "Esse CTe foi cancelado na SEFAZ! Chave de acesso: " : "Essa NFe foi cancelada na SEFAZ! Chave de acesso: ")
                                          : (cte ? "Esse CTe foi denegado na SEFAZ! Chave de acesso: " : "Essa NFe foi denegada na SEFAZ! Chave de acesso: ");
            AdicionaResultado(fx(texto) + d.chave, 255);
            vAborta = true;
            continue;
        }
        Sql validaArquivo(qryImportaXMLValidaArquivo_SQL, {{"CHAVE", d.chave}});
        auto& arquivo = validaArquivo.Open();
        const bool temArquivo = !arquivo.IsEmpty() && arquivo.FieldByName(QStringLiteral("TEM_ARQUIVO")).AsString() == QLatin1String("S");
        // The list's XML column is not enough, as it dates from the last search. The table is
        // asked as well: a row showing "Sim" whose TEM_ARQUIVO is not "S" is downloaded again.
        if (d.xml == fx("Não") || !temArquivo) {
            AdicionaResultado(fx("Buscando xml pendente de importação."), 0);
            btnForcarDownloadXMLClick(empresa, d.chave, d.especie, d.id, d.nsu);
            if (vAborta) continue;
        }
        // Tested after the download, so a document with one of these events may have its XML
        // stored and still be refused as an entry.
        static const QStringList bloqueiam{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("DO"), QStringLiteral("OR"), QStringLiteral("X")};
        if (bloqueiam.contains(d.evento)) {
            AdicionaResultado(fx("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação não "
                                 "realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") +
                                  d.chave,
                              255);
            vAborta = true;
            continue;
        }
        ImportaXMLSelecionado(empresa, d.chave, d.especie, d.numero, d.id);
        vAborta = false;
    }
    // The flag is changed for the one search that follows: a document stopped above sets it to
    // false. The scope guard puts it back to true even if the search throws, so later searches are
    // not affected.
    vLimpaMemo = !vAborta;
    rtl::ScopeExit limpa{[this] { vLimpaMemo = true; }};
    btnLocalizaClick(nullptr);
}

// The state at the authority; an answer that tells no state stops the document with its code and reason.
SituacaoFornecedor TF_Nota_Entrada_Novo::situacaoNaAutoridade(qint64 empresa, const QString& chave, const QString& especie) {
    struct {
        const QString &chave, &especie;
    } d{chave, especie};
    // The two kinds are asked in different ways: an NF-e through the distribution service by its
    // key, a CT-e through its own status query. Both answers end in SituacaoDocumentoFornecedor.
    // The caller must test vAborta before it uses the state returned.
    SituacaoFornecedor s;
    if (d.especie == QLatin1String("NFE")) {
        auto nfe = edoc::CriaComponenteNFe(empresa);
        AdicionaResultado(fx("Consultando situação da NFe na Sefaz."), 0);
        const QString resposta = nfe->ConsultarDistribuicaoDFeChave(Detalhe()->RetornaCodigoOrgaoSefaz(nfe->UF), nfe->CNPJ, d.chave);
        ErroDoKit(resposta, nfe->Delimitador);
        const QString docZip = edoc::ExtraiDocZipDistDFe(resposta);
        // The document inside the answer is read when there is one. Without a docZip the answer
        // itself is read, which still carries the service's code and reason.
        QString documento = resposta;
        if (!docZip.isEmpty()) {
            documento = nfe->DescompactarXMLZip(docZip);
            // Unpacking reports failure in its text, as "EXCEPTION" followed by the kit's
            // delimiter, so the prefix must be tested before the text is read as a document.
            if (documento.startsWith(QLatin1String("EXCEPTION") + nfe->Delimitador)) {
                AdicionaResultado(fx("Não foi possível descompactar o documento da Sefaz. Chave de acesso: ") + d.chave, 255);
                vAborta = true;
                return s;
            }
        }
        s = SituacaoDocumentoFornecedor(documento);
    } else if (d.especie == QLatin1String("CTE")) {
        auto cte = edoc::CriaComponenteCTe(empresa);
        AdicionaResultado(fx("Consultando situação do CTe na Sefaz."), 0);
        const QString resposta = cte->ConsultarCT(d.chave);
        ErroDoKit(resposta, cte->Delimitador);
        s = SituacaoDocumentoFornecedor(resposta);
    }
    if (s.estado == SituacaoFornecedor::Desconhecida) {
        // The message takes what is known: a code and a reason give "(code - reason)", a code
        // alone gives "(code)", and neither gives "(sem código)".
        AdicionaResultado(fx("Situação do documento na Sefaz não confirmada (") + (s.codigo.isEmpty() ? fx("sem código") : s.codigo) +
                              (s.motivo.isEmpty() ? QString() : fx(" - ") + s.motivo) + fx("). Chave de acesso: ") + d.chave,
                          255);
        vAborta = true;
    }
    return s;
}

// The button's form of the download: it takes the current row, whatever the ticks say, and passes
// its values to the method below. The kind is put in upper case because that method compares with
// "NFE" and "CTE".
void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(QObject*) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    auto campo = [this](const char* c) { return Q_ImportaXML->FieldByName(QString::fromLatin1(c)); };
    btnForcarDownloadXMLClick(empresaEscolhida(), campo("CHAVE").AsString(), campo("ESPECIE").AsString().toUpper(),
                              campo("ID_MDECONSULTARETORNO").Value(), campo("NSU_COMPLETO").AsString());
}

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(qint64 empresa, const QString& chave, const QString& especie, const QVariant& id,
                                                     const QString& nsu) {
    const bool cte = especie == QLatin1String("CTE");
    // Another kind is left without a message and without touching vAborta. The test comes first,
    // so nothing is deleted or fetched for it.
    if (!cte && especie != QLatin1String("NFE")) return;
    // Runs ahead of the query to the service and outside the transaction below, so its effect
    // doesn't depend on the download succeeding.
    Sql(Q_ExcluiXMLVazio_SQL, {{"CHAVE", chave}}).Exec();
    platform::db::ControlsOff quieto(*Q_ImportaXML);
    // The two pointers own the component and kit merely points at whichever was made. They are
    // declared outside the try block because the kit is needed after it, to unpack the answer.
    std::unique_ptr<platform::fiscal::TspdNFe> nfe;
    std::unique_ptr<platform::fiscal::TspdCTe> componenteCte;
    platform::fiscal::TspdComponente* kit = nullptr;
    QString resposta;
    try {
        // Just the digits are kept: "12.345/6-7" becomes "1234567". The number comes from the
        // current row of Q_Empresa and not from the empresa argument, so both must stand for the
        // same company.
        const QString cnpj = Q_Empresa->FieldByName(QStringLiteral("CNPJ")).AsString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (cte) {
            componenteCte = edoc::CriaComponenteCTe(empresa);
            kit = componenteCte.get();
            AdicionaResultado(fx("Executando download da CTe."), 0);
            // The CT-e are distributed by sequence number only: a row without one cannot be fetched.
            if (nsu.trimmed().isEmpty()) {
                AdicionaResultado(fx("O CTe não possui o NSU da distribuição para o download do XML. Chave de acesso: ") + chave, 255);
                vAborta = true;
                return;
            }
            resposta = componenteCte->ConsultarDistribuicaoDFe(Detalhe()->RetornaCodigoOrgaoSefaz(componenteCte->UF), cnpj, nsu,
                                                               platform::fiscal::nkEspecifico);
        } else {
            nfe = edoc::CriaComponenteNFe(empresa);
            kit = nfe.get();
            AdicionaResultado(fx("Executando download da NFe."), 0);
            resposta = nfe->ConsultarDistribuicaoDFeChave(Detalhe()->RetornaCodigoOrgaoSefaz(nfe->UF), cnpj, chave);
        }
        ErroDoKit(resposta, kit->Delimitador);
    } catch (const rtl::EAbort&) {
        // An abort passes through untouched; the handler below would otherwise report it as the
        // service being unavailable.
        throw;
    } catch (...) {
        AdicionaResultado(fx("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde."), 255);
        if (cte) return;
        throw;
    }
    const QString situacao = edoc::ParseSefazReturnSituacaoNFe(resposta).situacao;
    // The schema name tells a full document from a summary. It is searched and not compared whole,
    // because it carries a version as well: "procNFe_v4.00.xsd" contains "procNFe", while a
    // summary's name contains "resNFe".
    const QString schema = AtributoUltimoElemento(resposta, "docZip", "schema");
    if (situacao == QLatin1String("138") && schema.contains(cte ? QLatin1String("procCTe") : QLatin1String("procNFe"))) {
        const QString xml = kit->DescompactarXMLZip(edoc::ExtraiDocZipDistDFe(resposta));
        // An unreadable text gives an empty root name, so this one test refuses both a failed
        // unpacking and a document of another type before anything is stored.
        if (raizXml(xml) != (cte ? QLatin1String("cteProc") : QLatin1String("nfeProc"))) {
            AdicionaResultado(fx("O XML recebido da Sefaz não pôde ser lido e não foi gravado. Chave de acesso: ") + chave, 255);
            vAborta = true;
            return;
        }
        // A sequence number names another document when the row's is wrong: only the key's own is kept.
        if (UltimoElemento(xml, cte ? "chCTe" : "chNFe").trimmed() != chave.trimmed()) {
            AdicionaResultado(fx("O XML recebido da Sefaz é de outra chave de acesso e não foi gravado. Chave de acesso: ") + chave, 255);
            vAborta = true;
            return;
        }
        // The XML and the mark on its row are written together; apart, a failure between them
        // could leave a stored file whose row doesn't tell of the download.
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            Sql(Q_InsereXMLFornecedor_SQL, {{"CHAVE", chave}, {"ID_MDECONSULTARETORNO", id}, {"TIPO_CONSULTA", especie}, {"ARQUIVO_XML", xml}})
                .Exec();
            Sql(Q_MarcaDownloadFornecedor_SQL,
                {{"WEBSERVICE_RETORNO", cte ? QVariant() : QVariant(fx("Download NFe gerado a partir da importação"))}, {"ID_MDECONSULTARETORNO", id}})
                .Exec();
        });
        AdicionaResultado((cte ? fx("Download da CTe") : fx("Download da NFe")) + especie + fx(" concluído."), 32768);
    } else if (schema.contains(cte ? QLatin1String("resCTe") : QLatin1String("resNFe"))) {
        AdicionaResultado(fx("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência execute-o novamente e aguarde até "
                             "a Sefaz disponibilizar o arquivo completo."),
                          16711680);
        // A full XML stored before stays: the summary tells only that the service holds no more now.
        Sql(Q_MarcaResumoFornecedor_SQL, {{"ID_MDECONSULTARETORNO", id}}).Exec();
        // Without the full XML there is nothing to import, so the flag makes b_importa_notaClick
        // leave this document after the message.
        vAborta = true;
    } else {
        // Reached by an answer with neither a full document nor a summary of the kind asked for,
        // including one with the right code but another schema. The service's own code and
        // description are shown as the reason.
        const auto r = edoc::ParseSefazReturnSituacaoNFe(resposta);
        AdicionaResultado(fx("Download do XML não realizado (") + r.situacao + (r.descricaoSituacao.isEmpty() ? QString() : fx(" - ") + r.descricaoSituacao) +
                              fx("). Chave de acesso: ") + chave,
                          255);
        vAborta = true;
    }
}

// Layout version of an NF-e by its text; of a CT-e by its root, a transport-value guide refused
// and taken off the list.
QString TF_Nota_Entrada_Novo::RetornaVersaoXML(const QString& documento, const QString& especie, const QVariant& idDocumento) {
    // For an NF-e the attribute is looked for in the whole text, with double quotes, so an element
    // other than the root can supply it. A version that is not one of the three leaves the result
    // empty, which the caller refuses.
    QString versao;
    if (especie == QLatin1String("NFE")) {
        if (documento.contains(QLatin1String("versao=\"2.00\""))) versao = QStringLiteral("2.00");
        else if (documento.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
        // Tested last and without an else, so 4.00 wins over a match above: a text holding both
        // "3.10" and "4.00" gives "4.00".
        if (documento.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
        return versao;
    }
    const QString raiz = raizXml(documento);
    if (raiz == QLatin1String("GTVeProc")) {
        AdicionaResultado(fx("Erro ao importar XML - Tipo GTVe!"), 255);
        // The row is marked before the abort, which would skip it otherwise. A document without a
        // row has a null id and there is nothing to mark.
        if (!idDocumento.isNull()) Sql(Q_MarcaGTVe_SQL, {{"ID_MDECONSULTARETORNO", idDocumento}}).Exec();
        AdicionaResultado(fx("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"), 0);
        rtl::Abort();
    }
    return AtributoUltimoElemento(documento, "cteProc", "versao");
}

// Opens no screen: it reads the layout version of a CT-e, returns it when it is 3.00 or 4.00, and
// aborts on others. ImportaXMLSelecionado catches that abort, as well as the one for a
// transport-value guide.
QString TF_Nota_Entrada_Novo::CriaTelaImportacaoCTe(const QString& documento, const QString& especie, const QVariant& idDocumento) {
    const QString versao = RetornaVersaoXML(documento, especie, idDocumento);
    if (versao != QLatin1String("3.00") && versao != QLatin1String("4.00")) {
        AdicionaResultado(fx("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"), 255);
        rtl::Abort();
    }
    return versao;
}

void TF_Nota_Entrada_Novo::ImportaXMLSelecionado(qint64 empresa, const QString& chave, const QString& especie, const QString&,
                                                 const QVariant& idDocumento) {
    // Closed and opened again so that the company's CNPJ, compared further down, is freshly read.
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->Open();
    codEmpresa = empresa;
    const auto erro = [&](const QString& texto) { AdicionaResultado(fx("Erro ao importar XML: ") + texto + fx(" - Chave de Acesso: ") + chave, 255); };
    const QString recusada = fx("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
    QString documento, versao;
    try {
        documento = Sql(Q_XMLFornecedor_SQL, {{"CHAVE", chave}}).Text();
        // A key without stored XML takes the same way out as a refused version: the abort is
        // caught below and logged with the key.
        if (documento.isEmpty()) rtl::Abort();
        if (especie == QLatin1String("CTE")) {
            versao = CriaTelaImportacaoCTe(documento, especie, idDocumento);
        } else {
            versao = RetornaVersaoXML(documento, especie, idDocumento);
            if (especie == QLatin1String("NFE") && versao != QLatin1String("4.00")) {
                AdicionaResultado(recusada + fx(" Chave de Acesso: ") + chave, 255);
                rtl::Abort();
            }
        }
    } catch (const rtl::EAbort&) {
        // The abort stops here and becomes a log line, so b_importa_notaClick goes on to its final
        // search. A refused version therefore logs two lines: its own reason and this one.
        erro(fx("Operation aborted"));
        return;
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()));
        return;
    }
    // A CT-e is checked by who takes the service, an NF-e by its recipient and supplier below. The
    // type is passed as "CTe", the spelling leDocumento also gives, while the kind held here is in
    // upper case.
    if (especie == QLatin1String("CTE") &&
        !TomadorDaEmpresa(documento, QStringLiteral("CTe"), Q_ParametrosEDoc->FieldByName(QStringLiteral("CNPJ")).AsString())) {
        AdicionaResultado(fx("Tomador do CTe diferente da empresa selecionada. Chave de Acesso: ") + chave, 255);
        return;
    }
    if (especie == QLatin1String("NFE")) {
        // Looked up by company and key together, before the other checks, so a repeated import is
        // answered with the number and date of the existing entry.
        Sql consultaNota(Q_ConsultaNota_SQL, {{"CODIGO_EMPRESA", empresa}, {"CHAVE_ACESSO_NFE", chave}});
        if (auto& nota = consultaNota.Open(); !nota.IsEmpty()) {
            AdicionaResultado(fx("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: ") +
                                  nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + fx("\nData de Entrada: ") +
                                  nota.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
                                  fx("\nChave de Acesso: ") + chave,
                              255);
            return;
        }
        // The document must be addressed to the company chosen, whatever the environment.
        const QString destinatario = documentoParte(documento, "dest");
        const QString cnpjEmpresa = Q_ParametrosEDoc->FieldByName(QStringLiteral("CNPJ")).AsString();
        // The two numbers are compared as text, with no digits picked out, so both must be written
        // alike. A recipient identified by a CPF, or missing from the XML, doesn't match a
        // company's CNPJ and is refused.
        if (destinatario != cnpjEmpresa) {
            AdicionaResultado(fx("CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: ") + chave, 255);
            return;
        }
        const QString emitente = documentoParte(documento, "emit");
        // The emitter may be identified by a CPF, since documentoParte falls back to it. A null
        // value means that no supplier was found for that number.
        if (Sql(Q_FornecedorEmitente_SQL, {{"CNPJ", emitente}}).Value().isNull()) {
            AdicionaResultado(fx("Fornecedor não cadastrado! Chave de Acesso: ") + chave, 255);
            return;
        }
    }
    const QString tela = QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3);
    // The screen is asked first whether it takes this type of request; if not, the user is told
    // and the import ends with nothing opened.
    if (!ScreenRegistry::Accepts<velmo::telas::ImportaXmlDocumento>(tela)) {
        ScreenRegistry::NotAvailable();
        return;
    }
    // The recipient and the supplier were checked above.
    velmo::telas::ImportaXmlDocumento pedido;
    // The request carries the whole XML beside the key, so the screen receives the very text that
    // was checked here.
    pedido.codigoEmpresa = empresa;
    pedido.chaveAcesso = chave;
    pedido.especie = especie;
    pedido.xml = documento;
    ScreenRegistry::Open(tela, this, pedido);
}

// The DANFE and DACTE of the ticked documents that have their XML: one merged PDF opened for one
// authorised document, else one ZIP of them in the folder chosen.
void TF_Nota_Entrada_Novo::ExportaDanfeDacte() {
    // The number of authorised documents chooses the form of the result: one means PDFs in the
    // chosen folder, merged and opened, more means a ZIP. The same test on n picks the folder and
    // creates the archive, so they must change together.
    const int n = QuantidadeSelecionadaAutorizada();
    if (n == 0) {
        AdicionaResultado(fx("Nenhuma nota foi selecionada para gerar a entrada!"), 255);
        rtl::Abort();
    }
    // The keys come from the ticked rows of whatever situation, unlike the count above. One
    // authorised and one cancelled document ticked give a count of 1 and two keys, so both may go
    // into the merged PDF.
    QStringList chaves;
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        if (grd_ImportacaoXml->Value(rec, QStringLiteral("CHECK")).toString() == QLatin1String("1"))
            chaves << grd_ImportacaoXml->Value(rec, QStringLiteral("CHAVE")).toString();
    });
    // The keys reach the query through a shared list and not as parameters: xmls is run without
    // any. The list is emptied first so keys left from earlier use can't join, and again on
    // leaving, also when the folder dialog is cancelled or a document fails.
    velmo::LimpaClausulaIn(25);
    rtl::ScopeExit limpa{[] { velmo::LimpaClausulaIn(25); }};
    velmo::InsereClausulaInTextos(25, chaves);
    QString pasta = PastaInicialDialogo();
    if (!DialogService::Instance().SelectFolder(fx("Selecione a pasta"), pasta)) return;
    const qint64 empresa = empresaEscolhida();
    // Both components are made up front because the ticked rows may hold both kinds; each document
    // then uses its own.
    auto nfe = edoc::CriaComponenteNFe(empresa);
    auto cte = edoc::CriaComponenteCTe(empresa);
    QString modelo = Sql(Q_ArquivoRTM_SQL, {{"CODIGO_EMPRESA", empresa}}).Text();
    // A company without a layout of its own gets the portrait template from the component's
    // template folder.
    if (modelo.isEmpty()) modelo = nfe->GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
    const QString momento = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyHHmmss"));
    std::unique_ptr<platform::os::ArquivoZip> zip;
    // The pointer stays null for a single document, and the loop and the ending test it to tell
    // the two forms apart.
    if (n > 1) zip = std::make_unique<platform::os::ArquivoZip>(QDir(pasta).filePath(fx("ArquivosCompactados - ") + momento + fx(".zip")));
    const QString temporaria = velmo::RetornaDiretorioTemp();
    QStringList pdfs;
    Sql xmls(Q_XMLsExportacao_SQL, {});
    auto& q = xmls.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString chave = q.FieldByName(QStringLiteral("CHAVE")).AsString();
        const QString tipo = q.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString().toUpper();
        // PDFs meant for the ZIP are made in the temporary folder and removed once added; a single
        // document's PDF is made in the chosen folder and stays there.
        const QString arquivo = QDir(n < 2 ? pasta : temporaria).filePath(chave + fx("-") + tipo + fx(".pdf"));
        const QString xml = q.FieldByName(QStringLiteral("ARQUIVO_XML")).AsString();
        QString resposta;
        if (tipo == QLatin1String("NFE")) resposta = nfe->ExportarDanfe(QStringLiteral("1"), xml, modelo, 1, arquivo, false);
        else if (tipo == QLatin1String("CTE")) resposta = cte->ExportarDACTEParaPDF(xml, arquivo);
        else continue;
        // One failed document ends the whole export: the kit's error is passed on with a sentence
        // that tells the user what was being done.
        try {
            ErroDoKit(resposta, tipo == QLatin1String("NFE") ? nfe->Delimitador : cte->Delimitador);
        } catch (const std::exception& e) {
            throw rtl::Exception(fx(" Falha ao obter a DANFE/DACTE da NFe/CTe!\r") + QString::fromUtf8(e.what()));
        }
        if (zip) {
            zip->AdicionaArquivo(arquivo);
            // The file is removed right after it is added, which counts on AdicionaArquivo having
            // read it by the time it returns.
            QFile::remove(arquivo);
        } else {
            pdfs << arquivo;
        }
    }
    if (zip) {
        // The archive is closed before success is announced, so the user isn't told of a file that
        // is still being written.
        zip->Fecha();
        MessageDlg(fx("Danfe/Dactes(s) exportado(s) com sucesso!"), MsgDlgType::mtInformation, mbOK);
    } else if (!pdfs.isEmpty()) {
        QString caminho;
        // caminho is filled in by the merge and is the path opened next. When no document had XML
        // to print, this step is skipped and nothing opens.
        velmo::JuntaArquivosPDF(pdfs, fx("Danfe") + momento + fx(".pdf"), caminho);
        velmo::AbreArquivo(caminho);
    }
}

namespace {
// What the manual import reads of a processed NF-e or CT-e.
struct DocumentoArquivo {
    // Stays false when the document's main element is missing; the other fields are then empty and
    // must not be used, so the caller tests this one first.
    bool estrutura = false;
    QString tipo, chave, numero, serie, total, cnpjEmitente, nomeEmitente;
    QDateTime emissao;
};
DocumentoArquivo leDocumento(const pugi::xml_document& d) {
    DocumentoArquivo a;
    const pugi::xml_node raiz = d.document_element();
    // The root is compared with its full name. A root other than "cteProc" is tried as an NF-e,
    // and is turned down by the missing infNFe if it isn't one.
    const bool cte = std::strcmp(raiz.name(), "cteProc") == 0;
    const pugi::xml_node inf = cte ? raiz.child("CTe").child("infCte") : raiz.child("NFe").child("infNFe");
    if (!inf) return a;
    a.estrutura = true;
    // A missing element reads as empty text, so the fields below need no tests of their own.
    auto texto = [](const pugi::xml_node& n) { return QString::fromUtf8(n.child_value()).trimmed(); };
    a.tipo = cte ? QStringLiteral("CTe") : QStringLiteral("NFe");
    // The key is taken from the authority's protocol, not from the document's own part, so a file
    // without a protocol has an empty key.
    a.chave = texto(cte ? raiz.child("protCTe").child("infProt").child("chCTe") : raiz.child("protNFe").child("infProt").child("chNFe"));
    a.numero = texto(inf.child("ide").child(cte ? "nCT" : "nNF"));
    a.total = texto(cte ? inf.child("vPrest").child("vTPrest") : inf.child("total").child("ICMSTot").child("vNF"));
    a.serie = texto(inf.child("ide").child("serie"));
    // The first 19 characters are the date and time as "yyyy-MM-ddTHH:mm:ss"; an offset such as
    // "-03:00" after them is cut off. The time thus stays as written in the document and isn't
    // converted. A missing date gives an invalid value.
    a.emissao = QDateTime::fromString(texto(inf.child("ide").child("dhEmi")).left(19), Qt::ISODate);
    a.cnpjEmitente = texto(inf.child("emit").child("CNPJ"));
    a.nomeEmitente = texto(inf.child("emit").child("xNome"));
    return a;
}
}  // namespace

void TF_Nota_Entrada_Novo::btnImportarManualClick(QObject*) {
    FileRequest pedido{fx("Importar XML"), QStringLiteral("xml|*.xml"), QStringLiteral("xml"), QString(), QString()};
    pedido.multiSelect = true;
    if (!DialogService::Instance().OpenDialog(pedido)) return;
    const qint64 empresa = empresaEscolhida();
    const QString cnpjEmpresa = Q_Empresa->FieldByName(QStringLiteral("CNPJ")).AsString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // Shared by the files of one run: unset means not looked up yet, so the query waits for the
    // first file that passes its checks and runs once even if its answer is null.
    std::optional<QVariant> matriz;
    // A refused file logs its reason and returns, so the files after it are still tried.
    for (const QString& arquivo : pedido.fileNames) importaArquivoXML(arquivo, empresa, cnpjEmpresa, matriz);
    // Set to false just for the refresh after the import, and restored by the guard also when the
    // search throws.
    vLimpaMemo = false;
    rtl::ScopeExit limpa{[this] { vLimpaMemo = true; }};
    btnLocalizaClick(nullptr);
}

// One file, checked before anything is written, stored with its row in one step.
void TF_Nota_Entrada_Novo::importaArquivoXML(const QString& arquivo, qint64 empresa, const QString& cnpjEmpresa, std::optional<QVariant>& matriz) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        AdicionaResultado(fx("Não foi possível ler o arquivo ") + arquivo, 255);
        return;
    }
    // The signature is checked on the bytes as they were read, because a signature holds for exact
    // content. The decoded text serves the recipient check and the storing.
    const QByteArray bytes = f.readAll();
    const QString texto = QString::fromUtf8(bytes);
    pugi::xml_document d;
    if (!d.load_buffer(bytes.constData(), size_t(bytes.size()))) {
        AdicionaResultado(fx("O arquivo ") + QFileInfo(arquivo).fileName() + fx(" não é um XML válido."), 255);
        return;
    }
    const DocumentoArquivo doc = leDocumento(d);
    if (!doc.estrutura) {
        ShowMessage(fx("Erro ao encontrar a estrutura do XML."));
        return;
    }
    const QString recusa = fx("Não é permitido importar a chave ") + doc.chave;
    // A key that already has an entry note is turned down first, before the signature is worked
    // out.
    if (Sql(qryImportaXMLValidaNota_SQL, {{"CHAVE", doc.chave}}).Value().toLongLong() > 0) {
        AdicionaResultado(recusa + fx(", pois já possui uma nota de entrada"), 255);
        return;
    }
    // Only the document its emitter signed and the authority authorised under its key.
    if (!ConfereAssinaturaProtocolo(bytes, doc.chave).isEmpty()) {
        // The check returns an empty text when it passes. Its detail isn't shown; the user sees
        // one general reason with the key.
        AdicionaResultado(recusa + fx(": assinatura ou protocolo inválido"), 255);
        return;
    }
    if (!TomadorDaEmpresa(texto, doc.tipo, cnpjEmpresa)) {
        AdicionaResultado(recusa + fx(" Tomador diferente da empresa selecionada"), 255);
        return;
    }
    if (Sql(qryImportaXMLValidaDownload_SQL, {{"CHAVE", doc.chave}}).Value().toLongLong() > 0) {
        AdicionaResultado(recusa + fx(" já possui download"), 255);
        return;
    }
    if (!matriz) matriz = Sql(qryImportaXMLValidaMatriz_SQL, {{"CODIGO_EMPRESA", empresa}}).Value();
    // Tells whether the key already has a row, for example one brought by the distribution
    // service. That row's id is then reused, and a new one is created just when this is null.
    const QVariant existente = Sql(qryImportaXMLValidaRetorno_SQL, {{"CHAVE", doc.chave}}).Value();
    QVariant id = existente;
    // The row, the XML and the mark of manual import are written together, so a failure can't
    // leave a row without its file. The new id is set inside and read by the two later statements,
    // which run for an existing row as well.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        if (existente.isNull()) {
            id = velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_mdeconsultaretorno"));
            Sql(Q_InsereRetornoManual_SQL,
                {{"ID_MDECONSULTARETORNO", id}, {"CODIGO_EMPRESA", *matriz}, {"CHAVE", doc.chave}, {"DHEMI", doc.emissao}, {"TIPO_CONSULTA", doc.tipo},
                 {"SERIE", doc.serie}, {"NNF", doc.numero}, {"VALOR_TOTAL", doc.total}, {"CNPJ_EMITENTE", doc.cnpjEmitente},
                 {"NOME_EMITENTE", doc.nomeEmitente}})
                .Exec();
        }
        Sql(Q_InsereXMLFornecedor_SQL, {{"CHAVE", doc.chave}, {"ID_MDECONSULTARETORNO", id}, {"TIPO_CONSULTA", doc.tipo}, {"ARQUIVO_XML", texto}})
            .Exec();
        Sql(Q_MarcaImportacaoManual_SQL, {{"ID_MDECONSULTARETORNO", id}}).Exec();
    });
    AdicionaResultado(fx("Importada a chave ") + doc.chave + (existente.isNull() ? fx("com sucesso") : fx(" com retorno DFe com sucesso")), 32768);
}

}  // namespace purchase
