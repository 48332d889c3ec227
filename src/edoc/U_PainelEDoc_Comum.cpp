#include "edoc/U_PainelEDoc_Comum.h"

#include <QPainter>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QTextDocument>
#include <QTextOption>

#include "platform/ui/Dialogs.h"

namespace edoc {

void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor) {
    QTextCharFormat formato;
    formato.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    formato.setFontWeight(cor == clBlack ? QFont::Normal : QFont::Bold);
    QTextDocument* doc = memo.document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    if (!doc->isEmpty() || (revisao >= 0 && doc->revision() == revisao)) c.insertBlock();
    c.insertText(texto, formato);
    revisao = doc->revision();
    memo.moveCursor(QTextCursor::End);
    if (platform::ui::PodeFocar(&memo)) memo.setFocus();
}

void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto) {
    QFont fonte = memo.font();
    QTextOption opcao = memo.document()->defaultTextOption();
    const bool longo = texto.size() > 99;
    fonte.setPointSize(longo ? 8 : 12);
    fonte.setBold(!longo);
    opcao.setAlignment(longo ? Qt::AlignLeft : Qt::AlignHCenter);
    memo.setFont(fonte);
    memo.document()->setDefaultTextOption(opcao);
    memo.SetText(longo ? texto : QStringLiteral("\n\n") + texto);
}

QString textoCertificadoVencido(const QString& resposta) {
    const qsizetype pos = resposta.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM"));
    return pos < 0 ? QString() : QStringLiteral("Atenção! ") + resposta.mid(pos, 43);
}

QString avisoVencimentoCertificado(long long dias, long long limite) {
    if (dias > 0 && dias < limite) return QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias);
    if (dias == 0) return QStringLiteral("O Certificado Digital Vence Hoje!");
    if (dias < 0) return QStringLiteral("O Certificado Digital expirou!");
    return {};
}

ModoCTeServidor lerModoCTe(const QString& resposta) {
    ModoCTeServidor m;
    if (!resposta.toUpper().contains(QLatin1String("MODOOPERACAO=FSDA"))) return m;
    m.contingencia = true;
    QString limpa = resposta;
    limpa.replace(u'|', u' ').replace(QLatin1String("#$"), QLatin1String(" "));
    const qsizetype a = limpa.toUpper().indexOf(QLatin1String("AMBIENTE="));
    m.homologacao = a >= 0 && a + 9 < limpa.size() && limpa.at(a + 9) == u'2';
    return m;
}

QStringList motivosContingencia(const QString& lista) {
    QStringList itens;
    QString resto = lista;
    while (!resto.trimmed().isEmpty()) {
        const qsizetype fim = resto.indexOf(u';');
        const QString motivo = (fim < 0 ? resto : resto.left(fim)).trimmed();
        if (!motivo.isEmpty()) itens << motivo;
        resto = fim < 0 ? QString() : resto.mid(fim + 1);
    }
    return itens;
}

namespace {

platform::ui::Grid* gradeNaAba(platform::ui::TabSheet* aba, const char* nome, platform::ui::DataSource* ds) {
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* grid = new platform::ui::Grid(aba, QString::fromLatin1(nome), ds);
    l->addWidget(grid);
    return grid;
}

}  // namespace

using platform::ui::AddColumns;

platform::ui::Grid* gradeRomaneio(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBTVRomaneio", ds);
    AddColumns(g, {
        {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Modelo", .FieldName = "MODELO", .Width = 50},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Categoria", .FieldName = "CATEGORIA", .Width = 120},
        {.Caption = "Destinatário", .FieldName = "NOME_DESTINATARIO", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Peso Bruto", .FieldName = "PESO_BRUTO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Cobrança", .FieldName = "ESPECIE_COBRANCA", .Width = 100},
        {.Caption = "Banco", .FieldName = "BANCO", .Width = 80},
        {.Caption = "Transportadora", .FieldName = "NOME_TRANSPORTADORA", .Width = 160},
        {.Caption = "Reentrega", .FieldName = "REENTREGA", .Width = 60},
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
        {.Name = "DBTVRomaneioID", .Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Visible = false},
    });
    return g;
}

platform::ui::Grid* gradeNFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBGridNFe", ds);
    AddColumns(g, {
        {.Caption = "Tipo", .FieldName = "TIPO", .Width = 60},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Destinatário", .FieldName = "NOME_DEST", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Protocolo", .FieldName = "PROTOCOLO", .Width = 180},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
    });
    return g;
}

platform::ui::Grid* gradeOrdemCompra(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBTVOrdemCompra", ds);
    AddColumns(g, {
        {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
        {.Caption = "Tipo", .FieldName = "TIPO", .Width = 40},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Destinatário", .FieldName = "NOME_DEST", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
        {.Name = "DBTVOrdemCompraIdNotaFiscal", .Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Width = 70},
    });
    return g;
}

platform::ui::Grid* gradeDFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBGridDFe", ds);
    AddColumns(g, {
        {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 50},
        {.Caption = "Nota", .FieldName = "NOTA_ENTRADA", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 100},
        {.Caption = "Emitente", .FieldName = "NOME", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO_NFE", .Width = 300},
    });
    return g;
}

void marcaLinhasLista(platform::db::Query& ds, platform::ui::Grid& grid, const QString& campoChave, bool reabrir,
                      const std::function<QVariant(const QVariant&, int)>& marca) {
    platform::db::ControlsOff quieto(ds);
    if (reabrir) {
        ds.Close();
        ds.Open();
    }
    ds.First();
    grid.ExpandAll(true);
    const int linhas = grid.ViewRowCount();
    for (int r = 0; r < linhas; ++r) {
        if (!ds.Locate(campoChave, grid.ViewValue(r, campoChave))) continue;
        const QVariant novo = marca(ds.FieldByName(QStringLiteral("SEL")).Value(), r);
        ds.Edit();
        ds.FieldByName(QStringLiteral("SEL")).SetValue(novo);
        ds.Post();
    }
}

DesenhoItemLista::DesenhoItemLista(const QString& nome, Desenho desenho, QObject* dono)
    : QStyledItemDelegate(dono), desenho_(std::move(desenho)) {
    setObjectName(nome);
}

void DesenhoItemLista::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    p->save();
    desenho_(*p, indice.row(), opcao.rect, opcao.state.testFlag(QStyle::State_Selected));
    p->restore();
}

QSize DesenhoItemLista::sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    return {QStyledItemDelegate::sizeHint(opcao, indice).width(), opcao.fontMetrics.height() + 4};
}

void estiloDesenhado(platform::ui::ComboBox& combo, bool desenhar, const QString& nome, const DesenhoItemLista::Desenho& desenho) {
    QAbstractItemDelegate* atual = combo.itemDelegate();
    const bool desenhada = atual && atual->objectName() == nome;
    if (desenhada == desenhar) return;
    if (desenhar) combo.setItemDelegate(new DesenhoItemLista(nome, desenho, &combo));
    else combo.setItemDelegate(new QStyledItemDelegate(&combo));
    if (atual && atual->parent() == &combo) atual->deleteLater();
}

}  // namespace edoc
