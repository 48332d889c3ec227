/*
 * Prepares the data of slip generation and moves finished slips in and out of the database.
 * FormCreate loads the query texts and settings, AbreConsultaBoletos completes and opens the slip
 * query, and GeraNossoNumero and SubstituiObservacao then work on its current row, so the query
 * has to stand on a title before either is called. GravaBoletoGerado reads a PDF from disk into
 * the database and raises on failure; carregarBoleto writes one out to the temporary folder and
 * answers failure with an empty path.
 */
#include "slips/U_EdocImpressaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Errors.h"
#include "slips/U_EdocImpressaoBoleto_SQL.h"
#include "slips/U_GeracaoBoleto.h"

namespace slips {

using platform::db::Database;
using platform::db::Sql;

bool LogNotificacaoExibido = false;

namespace {

Database& dataBase() { return Database::byName(QStringLiteral("Data_Base")); }

QString leTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// The two query texts and the settings stay empty until OnCreate has run FormCreate;
// AbreConsultaBoletos depends on them.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    Q_Impressao_Boleto_Laser = std::make_unique<platform::db::Query>(this);
    Q_Impressao_Boleto_Laser->setObjectName(QStringLiteral("Q_Impressao_Boleto_Laser"));
    Q_Impressao_Boleto_Laser->SetSql(QString::fromUtf8(Q_Impressao_Boleto_Laser_SQL));
    CriaQueriesGeracao(*this);
    OnCreate = [this](QObject* s) { FormCreate(s); };
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

// Overwrites the fields a caller may set, such as Imprimir and Faturamento, so callers assign
// theirs after creation.
void TF_eDocImpressaoBoleto::FormCreate(QObject*) {
    // This flag is global, so a new form clears it for the other forms too.
    LogNotificacaoExibido = false;
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    NotaDevolucao = 0;
    sql_boleto_laser = QString::fromUtf8(Q_Impressao_Boleto_Laser_SQL);
    sql_boleto_avulso = QString::fromUtf8(Q_Impressao_Boleto_Avulsa_Laser_SQL);
    Metodo_Faturamento = Sql(QString::fromUtf8(Config_SQL)).Text();
    Calculo_Mora = leTexto(velmo::RetornaConfig(QStringLiteral("calculo_mora")));
    Calculo_Multa = leTexto(velmo::RetornaConfig(QStringLiteral("calculo_multa")));
}

// Starts again from the design text on each call, so that the blocks and the ORDER BY of an
// earlier run do not pile up.
void TF_eDocImpressaoBoleto::AbreConsultaBoletos(bool avulso, const QString& origem, int opcaoValor, const QDateTime& dataBase) {
    auto& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SetSql(avulso ? sql_boleto_avulso : sql_boleto_laser);
    // Both blocks are switched off before one is switched on, which leaves exactly one criterion:
    // CRITERIO-01 for origin "A", CRITERIO-00 for any other.
    velmo::HabilitaBlocoSQL(q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    const bool automatico = origem == QLatin1String("A");
    velmo::HabilitaBlocoSQL(q, {automatico ? QStringLiteral("CRITERIO-01") : QStringLiteral("CRITERIO-00")}, true);
    // A title of several notes comes first with its lowest note in both orders.
    q.AddSql(automatico ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                        : QStringLiteral(" ORDER BY t.sequencial_titulo_receber, t.nota_saida "));
    q.ParamByName(QStringLiteral("DATA_BASE")).setAsDateTime(dataBase);
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(opcaoValor);
    q.Open();
    q.First();
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero() {
    return GeraNossoNumeroTitulo(Q_Impressao_Boleto_Laser->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
}

// Opens a transaction only when the caller has none. Within a caller's transaction, success also
// commits the work the caller had pending, and failure also rolls it back, so nothing that must
// stay undecided may be pending at this call.
QString GeraNossoNumeroTitulo(const QVariant& titulo) {
    Database& db = dataBase();
    const bool doChamador = db.inTransaction();
    if (!doChamador) db.startTransaction();
    try {
        Sql(QString::fromUtf8(GeraNossoNumero_SQL)).Bind("p_sequencial_titulo_receber", titulo).Exec();
    } catch (...) {
        db.rollback();
        // The caller's own Commit or Rollback still finds a transaction to end.
        if (doChamador) db.startTransaction();
        throw;
    }
    // Callers rely on the number being permanent before the slip is built.
    if (doChamador)
        db.commitWork();
    else
        db.commit();
    // The number is read back with a second query, as the first statement's result is not used.
    return Sql(QString::fromUtf8(NumeroTituloBanco_SQL)).Bind("1", titulo.toString()).Text();
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(const QVariant& sequencialTitulo) {
    Sql s(QString::fromUtf8(ExisteBoletoGerado_SQL));
    return !s.Bind("SEQ_BOLETO", sequencialTitulo).Open().IsEmpty();
}

// A double holds whole numbers exactly up to 2^53, so the casts below lose nothing for title
// numbers within that range.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
    // A stored slip that cannot be had counts as none: the caller builds a new one.
    try {
        Sql s(QString::fromUtf8(CarregaBoleto_SQL));
        auto& q = s.Bind("SEQUENCIAL_TITULO_RECEBER", (long long)SequencialTitulo).Open();
        if (q.IsEmpty()) return QString();
        QString nome = q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed();
        // For title 123 the name is "Tit123", 17 digits of the current time down to the
        // millisecond, and ".pdf", so later loads do not collide. A stored name is reused, and its
        // earlier file overwritten.
        if (nome.isEmpty())
            nome = QStringLiteral("Tit") + QString::number((long long)SequencialTitulo) +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QStringLiteral(".pdf");
        // Only the name of what was stored: never a folder of its own.
        nome = QFileInfo(nome).fileName();
        const QString caminho = QDir(platform::os::tempFolder()).filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
        const QByteArray conteudo = q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        // A short write would leave a damaged PDF behind, so the partial file is deleted before
        // giving up.
        if (f.write(conteudo) != conteudo.size()) {
            f.close();
            f.remove();
            return QString();
        }
        f.close();
        return caminho;
    } catch (...) {
        return QString();
    }
}

// The PDF is read before any statement runs, so an unreadable file changes nothing in the
// database. The result is true or an exception, never false. localPagamento is stored only with
// the credit-bureau item; the PIX data and the amount only with the title.
bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& caminhoPdf, const QString& origem, const QString& chavePix,
                                               const QString& idTx, const QString& idLocation, const QString& copiaCola,
                                               const QString& mensagemCompleta, const QString& localPagamento,
                                               const QStringList& linhasInstrucao, const QString& linhaDigitavel,
                                               const QString& justificativa, const rtl::Decimal& valorBoleto,
                                               const QVariant& sequencialTitulo) {
    QFile f(caminhoPdf);
    if (!f.open(QIODevice::ReadOnly))
        throw rtl::Exception(QStringLiteral("Não foi possível ler o boleto gerado (%1).").arg(caminhoPdf));
    const QByteArray conteudo = f.readAll();
    f.close();
    const QString nome = QFileInfo(caminhoPdf).fileName();
    // Binds all eight parameters L1 to L8 whatever the list holds: with three lines, L4 to L8 go
    // in empty. A ninth line is dropped and each is cut to 70 characters.
    auto linhas = [&](Sql& s) {
        for (int i = 0; i < 8; ++i)
            s.Bind(QStringLiteral("L%1").arg(i + 1), i < linhasInstrucao.size() ? linhasInstrucao[i].left(70) : QString());
    };

    if (ID_SERASA_PEFIN_ITEM != 0) {
        Sql s(QString::fromUtf8(AtualizaSerasaPefinItem_SQL));
        s.Param(QStringLiteral("BOLETO_IMPRESSO")).setAsBlob(conteudo);
        s.Bind("NOME_ARQUIVO", nome).Bind("LINHA_DIGITAVEL", linhaDigitavel).Bind("LOCAL_PAGAMENTO", localPagamento.left(70));
        s.Bind("ID_SERASA_PEFIN_ITEM", ID_SERASA_PEFIN_ITEM);
        linhas(s);
        // An update that matches no item raises no database error by itself; the row count reveals
        // it.
        if (s.Exec() != 1)
            throw rtl::Exception(QStringLiteral("Item de negativação %1 não encontrado para gravar o boleto.").arg(ID_SERASA_PEFIN_ITEM));
        return true;
    }

    Sql s(QString::fromUtf8(GravaBoletoGerado_SQL));
    s.Param(QStringLiteral("BOLETO_IMPRESSO")).setAsBlob(conteudo);
    s.Bind("SEQUENCIAL_TITULO_RECEBER", sequencialTitulo).Bind("NOME_ARQUIVO", nome).Bind("ORIGEM", origem);
    s.Param(QStringLiteral("VALOR_BOLETO")).setAsDecimal(valorBoleto);
    s.Bind("MENSAGEM_COMPLETA", mensagemCompleta).Bind("JUSTIFICATIVA", justificativa).Bind("LINHA_DIGITAVEL", linhaDigitavel);
    s.Bind("QR_CODE_COPIA_COLA", copiaCola).Bind("QR_CODE_ID_LOCATION", idLocation).Bind("QR_CODE_ID_TX", idTx);
    s.Bind("QR_CODE_CHAVE_PIX", chavePix);
    linhas(s);
    s.Exec();
    return true;
}

// Copies the current row's values into a plain structure, so that ObservacaoBoleto is handed
// values and not the query. The form's Observacao flags go along with them.
QString TF_eDocImpressaoBoleto::SubstituiObservacao(const QString& texto, int gerarPadrao, int opcaoValor) {
    auto& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&](const char* nome) -> platform::db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    ValoresObservacao v;
    v.SequencialTitulo = campo("SEQUENCIAL_TITULO_RECEBER").Value();
    v.DescontoAbatimento = campo("DESCONTO_ABATIMENTO").AsDecimal();
    v.ValorMulta = campo("VALOR_MULTA").AsDecimal();
    v.Multa = campo("MULTA").AsDecimal();
    v.MoraDiaria = campo("MORA_DIARIA").AsDecimal();
    v.PercentualMoraDiaria = campo("PERCENTUAL_MORA_DIARIA").AsDecimal();
    v.ValorDesconto = campo("VALOR_DESCONTO").AsDecimal();
    v.Desconto = campo("DESCONTO").AsDecimal();
    v.DiasProtesto = campo("DIAS_PROTESTO").AsFloat();
    v.DataDesconto = campo("DATA_DESCONTO").AsString();
    v.DataProtesto = campo("DATA_PROTESTO").AsString();
    return ObservacaoBoleto(texto, v, gerarPadrao, opcaoValor, Observacao);
}

}  // namespace slips
