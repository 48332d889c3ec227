#include "edoc/U_eDoc_Nativo_Expedicao.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "edoc/U_eDoc_Nativo_Expedicao_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Mask.h"
#include "platform/ui/Application.h"

namespace edoc {

using platform::db::Database;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;
using platform::ui::ExceptionMessage;

namespace {


// A field of the file: its name, its mask and what kind it is.
struct CampoExpedicao {
    QString nome, mascara;
    QString posicao;    // "N - name", for the message of a value that fails
    std::string chave;  // the name as a JSON key
    bool fixo = false, zeros = false, data = false, hora = false;
};

bool flutuante(const Field& f) {
    const FieldType t = f.DataType();
    return t == FieldType::Float || t == FieldType::Numeric || t == FieldType::Integer || t == FieldType::LargeInt;
}

QString formatarUm(char tipo, const QString& mascara, const QString& valor) {
    const nlohmann::json um = nlohmann::json::array({{{"f", std::string(1, tipo)}, {"m", mascara.toStdString()}, {"v", valor.toStdString()}}});
    return Sql(FormatarLayout_SQL, {{"PEDIDOS", QString::fromStdString(um.dump())}}).Text();
}

// The database formatters, asked in two passes over the same rules: the first collects what
// the rules ask, one statement formats it all, the second hands the answers back in order.
// When that statement fails, the second pass asks value by value, so that the failing field is
// the one being written when the error comes.
class FormatadorExpedicao {
public:
    QString numero(const QString& mascara, const QString& valor) { return pede('N', mascara, valor); }
    QString data(const QString& valor, const QString& mascara) { return pede('D', mascara, valor); }
    QString texto(const QString& mascara, const QVariant& valor) { return pede('T', mascara, valor.isNull() ? QString() : valor.toString()); }

    void resolve() {
        respondendo_ = true;
        proximo_ = 0;
        if (pedidos_.empty()) return;
        nlohmann::json lista = nlohmann::json::array();
        for (const auto& p : pedidos_)
            lista.push_back({{"f", std::string(1, p.tipo)}, {"m", p.mascara.toStdString()}, {"v", p.valor.toStdString()}});
        try {
            Sql s(FormatarLayout_SQL, {{"PEDIDOS", QString::fromStdString(lista.dump())}});
            Query& q = s.Open();
            for (q.First(); !q.Eof(); q.Next()) respostas_.push_back(q.Fields(0).AsString());
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            respostas_.clear();
            umAUm_ = true;
        }
    }

private:
    struct Pedido {
        char tipo;
        QString mascara, valor;
    };
    QString pede(char tipo, const QString& mascara, const QString& valor) {
        if (!respondendo_) {
            pedidos_.push_back({tipo, mascara, valor});
            return QString();
        }
        const size_t i = proximo_++;
        if (!umAUm_) return i < respostas_.size() ? respostas_[i] : QString();
        return formatarUm(tipo, mascara, valor);
    }
    std::vector<Pedido> pedidos_;
    std::vector<QString> respostas_;
    bool respondendo_ = false, umAUm_ = false;
    size_t proximo_ = 0;
};

// A text read as a date of the short format, written by the mask as a date pattern.
bool comoData(const QString& texto, const QString& mascara, QString& saida) {
    QDate d;
    if (!texto.contains(u'/') || !rtl::TryStrToDate(texto.trimmed(), d)) return false;
    saida = rtl::FormatDateTime(mascara, d);
    return true;
}

QString mascaraEdicao(const QString& mascara, const QString& texto) {
    // Blanks fill what the value lacks.
    const QString m = mascara.count(u';') >= 2 ? mascara : mascara + QStringLiteral(";1; ");
    return rtl::FormatMaskText(m, texto);
}

QString valorFlutuante(FormatadorExpedicao& fmt, const CampoExpedicao& c, const Field& f) {
    if (f.IsNull() && c.mascara.startsWith(u'9')) return QStringLiteral(" ");
    // The value's own digits: the displayed text may group thousands.
    return fmt.numero(c.mascara, f.IsNull() ? QStringLiteral("0") : f.AsDecimal().toString());
}

QString regraFixa(FormatadorExpedicao& fmt, const CampoExpedicao& c, const Field& f) {
    if (flutuante(f)) return valorFlutuante(fmt, c, f);
    QString t;
    if (c.fixo)
        t = c.mascara;
    else if (c.data)
        t = f.AsString();
    else if (c.hora)
        t = fmt.data(f.AsString(), c.mascara);
    else if (!c.mascara.startsWith(u'0') && !c.mascara.startsWith(u'9'))
        t = fmt.texto(c.mascara, f.Value());
    else
        t = fmt.numero(c.mascara, f.IsNull() ? QStringLiteral("0") : f.AsString());
    QString d;
    if (comoData(t, c.mascara, d)) return d;
    if (c.mascara.contains(u'9') && !c.fixo) return mascaraEdicao(c.mascara, t);
    return t;
}

QString regraSeparada(FormatadorExpedicao& fmt, const CampoExpedicao& c, const Field& f, QChar formato) {
    if (flutuante(f)) return valorFlutuante(fmt, c, f);
    const QChar sep = formato == u'I' ? u'|' : u';';
    QString t;
    if (formato == u'T') {
        if (c.fixo)
            t = c.mascara;
        else if (c.zeros)
            t = c.mascara;
        else if (c.hora)
            t = fmt.data(f.AsString(), c.mascara);
        else
            t = f.AsString().replace(u',', u'.');
    } else if (c.fixo)
        t = QString(c.mascara).replace(sep, u' ');
    else if (c.hora)
        t = fmt.data(f.AsString(), c.mascara);
    else if (c.zeros)
        t = c.mascara;
    else
        t = f.AsString().replace(u',', u'.');
    QString d;
    if (comoData(t, c.mascara, d))
        t = d;
    else if (formato != u'T' && c.mascara.contains(u'9') && !c.fixo)
        t = mascaraEdicao(c.mascara, t);
    if (formato != u'T') t = t.trimmed();
    return t;
}

}  // namespace

QString formatarNumeroMascara(const QString& formato, const QString& valor) { return formatarUm('N', formato, valor); }
QString formatarDataMascara(const QString& valor, const QString& formato) { return formatarUm('D', formato, valor); }
QString formatarTextoTamanho(const QString& formato, const QString& valor) { return formatarUm('T', formato, valor); }

QString retornarFormatoArquivoLayout(long long idLayout) { return Sql(RetornarFormatoLayout_SQL, {{"ID_LAYOUT", idLayout}}).Text(); }

ArquivoLayoutExpedicao::ArquivoLayoutExpedicao(Log log, QString pastaTemp) : log_(std::move(log)), pasta_(std::move(pastaTemp)) {}

const QSet<QString>& ArquivoLayoutExpedicao::disponiveis() {
    if (!disponiveis_) {
        disponiveis_.emplace();
        Sql d(CamposDisponiveis_SQL, {});
        Query& q = d.Open();
        for (q.First(); !q.Eof(); q.Next()) disponiveis_->insert(q.Fields(0).AsString());
    }
    return *disponiveis_;
}

const QString& ArquivoLayoutExpedicao::formatoLayout(long long idLayout) {
    auto it = formatos_.find(idLayout);
    if (it == formatos_.end()) it = formatos_.insert(idLayout, retornarFormatoArquivoLayout(idLayout));
    return *it;
}

const std::vector<QString>& ArquivoLayoutExpedicao::mascaras(long long idLayout) {
    auto it = mascaras_.find(idLayout);
    if (it != mascaras_.end()) return *it;
    std::vector<QString> m;
    Sql s(Q_LocalizaFormatoCampo_SQL, {{"ID_LAYOUT", idLayout}, {"VALOR", QVariant()}});
    Query& q = s.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const long long n = q.FieldByName(QStringLiteral("ORDEMCAMPOS")).AsInteger();
        if (n < 1 || n > 100000) continue;
        if (qsizetype(m.size()) < n) m.resize(size_t(n));
        m[size_t(n - 1)] = q.FieldByName(QStringLiteral("FORMATO")).AsString();
    }
    return *mascaras_.insert(idLayout, std::move(m));
}

const QStringList& ArquivoLayoutExpedicao::emails(long long idEntidade) {
    auto it = emails_.find(idEntidade);
    if (it != emails_.end()) return *it;
    QStringList e;
    Sql s(Q_emailExpedicao_SQL, {{"ID_ENTIDADE", idEntidade}});
    Query& q = s.Open();
    for (q.First(); !q.Eof(); q.Next()) e << q.Fields(0).AsString();
    return *emails_.insert(idEntidade, e);
}

const ArquivoLayoutExpedicao::AutoTexto& ArquivoLayoutExpedicao::autoTexto(long long codigoEmpresa) {
    auto it = autoTextos_.find(codigoEmpresa);
    if (it != autoTextos_.end()) return *it;
    AutoTexto t;
    Sql s(AutoTextoExpedicao_SQL, {{"CODIGO_EMPRESA", codigoEmpresa}});
    Query& a = s.Open();
    if (!a.IsEmpty()) {
        t.existe = true;
        t.mensagem = a.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        t.assunto = a.FieldByName(QStringLiteral("ASSUNTO")).AsString();
        t.remetente = a.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).AsString();
    }
    return *autoTextos_.insert(codigoEmpresa, t);
}

bool ArquivoLayoutExpedicao::FormataCampoLayoutExpedicao(Query& dados, const QString& formatoLayout, long long idLayout, const QString& arquivo) {
    const QChar formato = formatoLayout.isEmpty() ? QChar() : formatoLayout.at(0).toUpper();
    // An earlier file of the name goes first; then a new file only: a name put there meanwhile
    // (a link) is refused, not followed.
    const auto novoArquivo = [&arquivo] {
        if (const QFileInfo antigo(arquivo); antigo.exists() || antigo.isSymLink()) QFile::remove(arquivo);
        auto f = std::make_unique<QFile>(arquivo);
        if (!f->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
        return f;
    };
    // A kind outside the formats leaves the file empty.
    if (formatoLayout.size() != 1 || !QStringLiteral("TPFJEI").contains(formato)) {
        novoArquivo();
        return false;
    }
    // The masks by position, read once for the layout.
    std::vector<CampoExpedicao> campos(size_t(dados.FieldCount()));
    const std::vector<QString>& porPosicao = mascaras(idLayout);
    for (size_t i = 0; i < campos.size() && i < porPosicao.size(); ++i) campos[i].mascara = porPosicao[i];
    for (int i = 0; i < dados.FieldCount(); ++i) {
        CampoExpedicao& c = campos[size_t(i)];
        c.nome = dados.Fields(i).ServerName();
        c.fixo = c.nome.left(10) == QLatin1String("Texto Fixo");
        c.zeros = c.nome.left(5) == QLatin1String("Zeros");
        c.data = c.nome.left(4) == QLatin1String("Data");
        c.hora = c.nome.contains(QLatin1String("HORA"), Qt::CaseInsensitive);
        c.posicao = QStringLiteral("%1 - %2").arg(i + 1).arg(c.nome);
        c.chave = c.nome.toStdString();
    }
    FormatadorExpedicao fmt;
    QStringList linhas;
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    const auto registros = [&](bool montar) {
        if (formato == u'E' && montar) {
            QStringList nomes;
            for (const CampoExpedicao& c : campos) nomes << c.nome;
            linhas << nomes.join(u';');
        }
        for (dados.First(); !dados.Eof(); dados.Next()) {
            QString linha;
            QStringList pecas;
            nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
            for (int i = 0; i < dados.FieldCount(); ++i) {
                const CampoExpedicao& c = campos[size_t(i)];
                const Field& f = dados.Fields(i);
                campoAtual = c.posicao;
                switch (formato.unicode()) {
                case 'T':
                case 'P':
                case 'I': {
                    const bool separada = formato == u'T' || i > 0;
                    QString v = separada ? regraSeparada(fmt, c, f, formato) : regraFixa(fmt, c, f);
                    if (formato == u'T' && i > 0) v.replace(u',', u'.');
                    const QString peca = i > 0 ? QString(formato == u'T' ? u',' : formato == u'P' ? u';' : u'|') + v : v;
                    linha += peca.trimmed();
                    break;
                }
                case 'F': linha += regraFixa(fmt, c, f); break;
                case 'E': {
                    const QString v = regraFixa(fmt, c, f);
                    pecas << (flutuante(f) ? v : v.trimmed());
                    break;
                }
                case 'J': {
                    const std::string& nome = c.chave;
                    if (flutuante(f)) {
                        objeto[nome] = f.IsNull() ? nlohmann::ordered_json(0) : nlohmann::ordered_json(f.AsFloat());
                    } else {
                        QString t = c.fixo ? c.mascara : f.AsString();
                        QString d;
                        if (!c.fixo && comoData(t, c.mascara, d)) t = d;
                        objeto[nome] = t.toStdString();
                    }
                    break;
                }
                }
            }
            if (!montar) continue;
            if (formato == u'E')
                linhas << pecas.join(u';');
            else if (formato == u'J')
                json.push_back(objeto);
            else
                linhas << linha;
        }
    };
    // The masks of the database's formats are gathered in a first pass and resolved at once; the
    // JSON file writes the values as they are.
    if (formato != u'J') {
        registros(false);
        fmt.resolve();
    }
    registros(true);
    campoAtual.clear();

    QByteArray bytes;
    if (formato == u'J')
        // Non-ASCII characters as escapes: the same bytes in any code page.
        bytes = QByteArray::fromStdString(json.dump(-1, ' ', true)) + "\r\n";
    else
        for (const QString& l : linhas) bytes += rtl::ToWindows1252(l, '?') + "\r\n";
    const auto f = novoArquivo();
    if (f->write(bytes) != bytes.size()) throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    return true;
}

void ArquivoLayoutExpedicao::GeraArquivoLayoutExpedicao(DataSet& campos, const QString& numeroNota, long long codigoEmpresa,
                                                        const QString& nomeDestinatario, long long idLayout, long long idNota,
                                                        long long idEntidade) {
    Q_UNUSED(nomeDestinatario);
    const auto loga = [this](const QString& t) {
        FcontrolaExibicaoMSGExpedicao = 0;
        log_(t, clRed);
    };
    const auto problema = [&](const QString& erro) {
        loga(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo ") +
             campoAtual + QStringLiteral(" com problema de formato.") +
             QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") + erro);
    };
    // 1.
    const QStringList enderecos = emails(idEntidade);
    // 2. Only fields of the available list that the data view has; the name goes in quoted.
    const QSet<QString>& disponiveis = this->disponiveis();
    QString texto = QStringLiteral("SELECT\n");
    int n = 0;
    for (campos.First(); !campos.Eof(); campos.Next()) {
        ++n;
        const QString campo = campos.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed().toLower();
        const QString descricao = campos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        campoAtual = QStringLiteral("%1 - %2").arg(n).arg(descricao);
        if (!disponiveis.contains(campo))
            return problema(QStringLiteral("O campo \"%1\" não está entre os campos disponíveis para o layout.")
                                .arg(campos.FieldByName(QStringLiteral("CAMPO")).AsString()));
        texto += (n == 1 ? QStringLiteral("  ") : QStringLiteral(" ,")) + QStringLiteral("TMP.\"") + campo + QStringLiteral("\" AS \"") +
                 QString(descricao).replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"\n");
    }
    campoAtual.clear();
    texto += QStringLiteral(" FROM ( SELECT V.*\nFROM VELMO_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V\nWHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n) TMP");
    Query dados;
    dados.SetSql(texto);
    dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(idNota);
    dados.Open();
    // 3.
    if (dados.IsEmpty()) {
        loga(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo "
                            "por E-mail!"));
        return;
    }
    if (pasta_.isEmpty()) {
        loga(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois a pasta temporária do usuário não está disponível!"));
        return;
    }
    try {
        // 4.
        FcontrolaExibicaoMSGExpedicao = 1;
        const QString formato = formatoLayout(idLayout);
        const QString extensao = formato == QLatin1String("J") ? QStringLiteral(".json")
                                 : formato == QLatin1String("E") ? QStringLiteral(".csv")
                                                                 : QStringLiteral(".txt");
        const QString arquivo = pasta_ + QStringLiteral("EXPEDICAO_NF") + numeroNota + extensao;
        if (QFileInfo::exists(arquivo)) QFile::remove(arquivo);
        // 5. and 8.
        const bool escrito = FormataCampoLayoutExpedicao(dados, formato, idLayout, arquivo);
        // 6.
        // 8. An unknown kind leaves only an empty file: nothing to mail, nothing to keep.
        if (escrito)
            for (const QString& email : enderecos) gerarNotificacaoArquivoExpedicao(arquivo, email, codigoEmpresa, numeroNota, QString::number(idNota));
        QFile::remove(arquivo);
        // 7.
        if (enderecos.isEmpty())
            loga(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") +
                 numeroNota + u'!');
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 9. The partial file stays for whoever looks into the layout.
        problema(ExceptionMessage(e));
    }
}

bool ArquivoLayoutExpedicao::gerarNotificacaoArquivoExpedicao(const QString& arquivo, const QString& email, long long codigoEmpresa,
                                                              const QString& naoUsado, const QString& chave) {
    Q_UNUSED(naoUsado);
    // 1.
    const AutoTexto& a = autoTexto(codigoEmpresa);
    vExisteAutoTexto = a.existe;
    // 2.
    if (!vExisteAutoTexto) {
        log_(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, "
                            "verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"),
             clRed);
        return false;
    }
    try {
        // 3.
        const QString pedido = Sql(NumeroPedidoNota_SQL, {{"ID_NOTA_FISCAL", chave.toLongLong()}}).Text();
        QString mensagem = a.mensagem, assunto = a.assunto;
        mensagem.replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
        assunto.replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(arquivo));
        const QByteArray conteudo = f.readAll();
        // 4.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            const long long id = velmo::RetornaSequencia(QStringLiteral("VELMO.SQ_NOTIFICACAO"));
            Sql(QryInserirNotificacoes_SQL, {{"ID_NOTIFICACAO", id},
                                             {"REMETENTE", a.remetente},
                                             {"DESTINATARIO", email},
                                             {"ASSUNTO", assunto},
                                             {"MENSAGEM", mensagem},
                                             {"CHAVE", chave},
                                             {"CODIGO_EMPRESA", codigoEmpresa}})
                .Exec();
            Sql s(QString::fromUtf8(QryInserirAnexoNotificacaoExp_SQL));
            s.Bind("ID_NOTIFICACAO", id).Bind("NOME_ARQUIVO", QFileInfo(arquivo).fileName());
            s.Param(QStringLiteral("ANEXO")).setAsBlob(conteudo);
            s.Exec();
        });
        return true;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        log_(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") + ExceptionMessage(e),
             clRed);
        return false;
    }
}

}  // namespace edoc
