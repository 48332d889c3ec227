// The supplier-document tab's actions: the ticks (all, none, inverted, one kind at a time), the
// rows coloured by the legend, hiding a document from the list and showing it again, and the log
// of the actions.
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {
QString fx(const char* t) { return QString::fromUtf8(t); }
const char kIgnorada[] = "\"Importação de XML ignorada\"";
}  // namespace

void TF_Nota_Entrada_Novo::criaAcoesImportacaoXML(QVBoxLayout* direita) {
    auto* aba = tsImportacaoXML;
    auto botao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new SpeedButton(aba, fx(nome), fx(texto));
        if (*dica) b->setToolTip(fx(dica));
        b->setMinimumWidth(130);
        direita->insertWidget(direita->count() - 1, b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", "");
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", "");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", "");
    b_SelecionarTodos->OnClick = [this](QObject*) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](QObject*) { InverteSelecao(); };
    btnIgnorarImportacao->OnClick = [this](QObject* s) { btnIgnorarImportacaoClick(s); };
    btnDesfazerIgnorarImportacao->OnClick = [this](QObject* s) { btnDesfazerIgnorarImportacaoClick(s); };

    grd_ImportacaoXml->OnCheckEdited = [this](QObject*) {
        if (!Q_ImportaXML->IsEmpty()) ValidaEspecieSelecionada(Q_ImportaXML->FieldByName(QStringLiteral("ESPECIE")).AsString());
    };
    grd_ImportacaoXml->OnCellStyle = [this](platform::ui::Grid& g, const GridCell& c) { return view_ImportacaoXmlCustomDrawCell(g, c); };
    auto& mde = grd_ImportacaoXml->Columns()[size_t(grd_ImportacaoXml->ColumnIndex(QStringLiteral("view_ImportacaoXmlMdeDescricao")))];
    mde.ButtonWidth = 20;
    mde.Hint = fx("Clique aqui para visualizar os Detalhes da Manifestação");
    mde.ShowsButton = [](const platform::ui::Grid& g, int rec) {
        const QString v = g.Value(rec, QStringLiteral("MDE")).toString();
        return v == fx("Sim") || v == fx("Sim/Confirmado");
    };
    mde.OnButtonClick = [this](platform::ui::Grid&, int) { ScreenRegistry::Open(QStringLiteral("TF_HistoricoManifesto"), this); };
}

// Every tick set (or cleared) in memory; the row current before is current again, also after an error.
void TF_Nota_Entrada_Novo::MarcaTodos(int valor) {
    platform::db::ControlsOff quieto(*Q_ImportaXML, platform::db::ControlsOff::KeepRecord);
    auto& marca = Q_ImportaXML->FieldByName(QStringLiteral("CHECK"));
    for (Q_ImportaXML->First(); !Q_ImportaXML->Eof(); Q_ImportaXML->Next()) {
        Q_ImportaXML->Edit();
        marca.SetValue(valor);
        Q_ImportaXML->Post();
    }
}

void TF_Nota_Entrada_Novo::InverteSelecao() {
    platform::db::ControlsOff quieto(*Q_ImportaXML, platform::db::ControlsOff::KeepRecord);
    auto& marca = Q_ImportaXML->FieldByName(QStringLiteral("CHECK"));
    for (Q_ImportaXML->First(); !Q_ImportaXML->Eof(); Q_ImportaXML->Next()) {
        Q_ImportaXML->Edit();
        marca.SetValue(marca.AsString() == QLatin1String("1") ? 0 : 1);
        Q_ImportaXML->Post();
    }
}

void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const QString& especie) {
    bool outra = false;
    grd_ImportacaoXml->ForEachViewRow([&](int rec) {
        if (grd_ImportacaoXml->Value(rec, QStringLiteral("CHECK")).toString() == QLatin1String("1") &&
            grd_ImportacaoXml->Value(rec, QStringLiteral("ESPECIE")).toString() != especie)
            outra = true;
    });
    if (!outra) return;
    AdicionaResultado(fx("Não é permitido selecionar NF-e e CTe simultaneamente!"), 255);
    if (Q_ImportaXML->State() == platform::db::DataSetState::Browse) Q_ImportaXML->Edit();
    Q_ImportaXML->FieldByName(QStringLiteral("CHECK")).SetValue(0);
    Q_ImportaXML->Post();
    rtl::Abort();
}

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
    GridCellStyle st;
    st.Text = QColor(0, 0, 0);
    st.StrikeOut = false;
    auto texto = [&](const char* campo) { return g.Value(c.Record, fx(campo)).toString(); };
    const QString mde = texto("MDE"), xml = texto("XML"), cadastrado = texto("CADASTRADO"), evento = texto("EVENTO");
    const QString ciencia = texto("CIENCIAOPERACAO_CONFIRMADA"), origem = texto("ORIGEM_XML");
    if (texto("SITUACAO").toUpper() != QLatin1String("AUTORIZADA")) {
        st.StrikeOut = true;
    } else {
        const bool sim = mde == fx("Sim"), confirmado = mde == fx("Sim/Confirmado"), nao = fx("Não") == xml && fx("Não") == cadastrado;
        const auto de = [](Label* l) { return FontColorOf(l); };
        if (mde == fx("Não") && nao && ciencia == QLatin1String("N") && origem == QLatin1String("A"))
            st.Text = de(lblPendente);
        else if (sim && nao && (evento == QLatin1String("2") || evento == QLatin1String("CC")) && ciencia == QLatin1String("S") &&
                 origem == QLatin1String("A"))
            st.Text = de(lblManifestado);
        else if (confirmado && nao && (evento == QLatin1String("1") || evento == QLatin1String("CO")) && ciencia == QLatin1String("S") &&
                 origem == QLatin1String("A"))
            st.Text = de(lblManifestadoConfirmado);
        else if (sim && nao && QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("DO"), QStringLiteral("OR")}.contains(evento) &&
                 ciencia == QLatin1String("S") && origem == QLatin1String("A"))
            st.Text = de(lblManifestadoDesconhecimento);
        else if ((sim || confirmado) && xml == fx("Sim") && cadastrado == fx("Não") && ciencia == QLatin1String("S") && origem == QLatin1String("A"))
            st.Text = de(lblXmlBaixadoAutomatico);
        else if (origem == QLatin1String("M"))
            st.Text = de(lblXmlBaixadoManual);
        else if ((sim || confirmado) && ciencia == QLatin1String("N") && origem == QLatin1String("A"))
            st.Text = de(lblPendente);
    }
    if (c.Selected) {
        st.Text = QColor(Qt::white);
        st.Background = QColor(0, 0, 0x80);
    }
    return st;
}

void TF_Nota_Entrada_Novo::ignoraImportacao(bool ignorar) {
    if (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()) return;
    const QString pergunta = ignorar ? fx("Deseja realmente marcar esse documento como ") : fx("Deseja realmente desmarcar esse documento como ");
    if (MessageDlg(pergunta + fx(kIgnorada) + fx("?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    Sql(Q_IgnorarImportacao_SQL, {{"IGNORAR_IMPORTACAO", ignorar ? 1 : 0},
                                  {"ID_MDECONSULTARETORNO", Q_ImportaXML->FieldByName(QStringLiteral("ID_MDECONSULTARETORNO")).Value()}})
        .Exec();
    btnLocalizaClick(btnLocaliza);
}
void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(QObject*) { ignoraImportacao(true); }
void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(QObject*) { ignoraImportacao(false); }

// Colours are the Windows values (red in the low byte).
void TF_Nota_Entrada_Novo::AdicionaResultado(const QString& texto, int cor, bool negrito) {
    QTextCharFormat formato;
    formato.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    formato.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    QTextCursor cursor(redtResultado->document());
    cursor.movePosition(QTextCursor::End);
    if (!redtResultado->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
    redtResultado->verticalScrollBar()->setValue(redtResultado->verticalScrollBar()->maximum());
    redtResultado->repaint();
    Application::ProcessMessages();
}

}  // namespace purchase
