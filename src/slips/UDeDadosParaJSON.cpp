/*
 * Turns rows of a titles dataset into the JSON text of slip documents and of a print request,
 * driven by ordered rule tables that pair a column with a JSON member and a kind. membros walks a
 * table over the dataset's current row and asks valor for the values; a member that valor declines
 * is left out. MontaJSONTitulos loops over the rows and adds message members, made by expanding
 * the observation's placeholders and cutting the result into sentences, while MontaJSONImpressao
 * stays on the current row and appends the identifiers. The tables are function-local statics,
 * built at the first call and then shared as const references.
 */
#include "slips/UDeDadosParaJSON.h"

#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "slips/U_ObservacaoBoleto.h"

namespace slips {

namespace {

namespace dadosjson {

using Json = nlohmann::ordered_json;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::FieldType;

// The kind defaults to text, so a table row names one just when it differs. Names are decoded as
// Latin-1, byte by byte, and should stay plain ASCII.
TDeDadosParaJSON regra(const char* coluna, const char* membro, TJSONTipoCampo tipo = TJSONTipoCampo::tpString) {
    return {QString::fromLatin1(coluna), QString::fromLatin1(membro), tipo};
}

// Keyed by the rule's column.
MapaCampos porColuna(std::initializer_list<TDeDadosParaJSON> regras) {
    MapaCampos m;
    // The vector keeps order and repeated keys. That matters for the rules without a column, which
    // all share the empty key: a real map would keep one of them and lose the rest.
    for (const auto& r : regras) m.emplace_back(r.NomeColunaDataSet, r);
    return m;
}

// The catalogues keyed by member name, whose rules name nothing.
MapaCampos catalogo(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> membros) {
    MapaCampos m;
    // The name lives in the key alone. membros writes under the rule's NomeColunaAPI, which is
    // empty here, so these tables describe names and kinds and are not meant to be passed to it.
    for (const auto& [nome, tipo] : membros) m.emplace_back(QString::fromLatin1(nome), TDeDadosParaJSON(QString(), QString(), tipo));
    return m;
}

// Numeric counts as floating point here, which decides whether valor writes a tpNumeric column as
// text or as a number, and whether it accepts a tpMoney column at all.
bool pontoFlutuante(FieldType t) { return t == FieldType::Float || t == FieldType::Numeric; }
bool inteiro(FieldType t) { return t == FieldType::Integer || t == FieldType::LargeInt; }
bool texto(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

std::string utf8(const QString& s) { return s.toStdString(); }

// The member's value at the dataset's current row; false when the member is left out.
bool valor(DataSet& ds, const TDeDadosParaJSON& r, Json& v) {
    // An unnamed column, or one the dataset lacks, leaves f null. The kinds then give their own
    // default: "" for text, 0 for numbers and money, false for booleans and null for dates.
    Field* f = r.NomeColunaDataSet.isEmpty() ? nullptr : ds.FindField(r.NomeColunaDataSet);
    switch (r.TipoDoCampoJSON) {
        case TJSONTipoCampo::tpString:
            // Only the capital A with acute accent (U+00C1) is replaced by a plain "A"; other
            // accented letters go out unchanged as UTF-8.
            v = f ? utf8(f->AsString().replace(QChar(0x00C1), QLatin1Char('A'))) : std::string();
            return true;
        case TJSONTipoCampo::tpNumeric:
            if (!f) {
                v = 0;
                return true;
            }
            // A fractional column is written as a JSON string holding the field's own text, an
            // integer column as a JSON number. A column of another type leaves the member out.
            if (pontoFlutuante(f->DataType())) {
                v = utf8(f->AsString());
                return true;
            }
            if (inteiro(f->DataType())) {
                v = f->AsInteger();
                return true;
            }
            return false;
        case TJSONTipoCampo::tpInteger: v = f ? f->AsInteger() : 0; return true;
        case TJSONTipoCampo::tpBoolean: {
            if (!f) {
                v = false;
                return true;
            }
            if (texto(f->DataType())) {
                const QString t = f->AsString();
                // The first character alone decides: "True" and "yes" give true, while "N", "1" or
                // an empty text give false. The emptiness test must come first, since at(0) needs
                // a character.
                v = !t.isEmpty() && QStringLiteral("TtYy").contains(t.at(0));
            } else {
                v = f->AsBoolean();
            }
            return true;
        }
        case TJSONTipoCampo::tpDate:
        case TJSONTipoCampo::tpDateTime: {
            // A blank column becomes JSON null before AsDateTime is called, so no date is made up
            // for a title that has none.
            if (!f || f->AsString().trimmed().isEmpty()) {
                v = nullptr;
                return true;
            }
            const QDateTime d = f->AsDateTime();
            // 5 March 2024 at 14:07:09 gives "05-03-2024" as tpDate and "05-03-2024T14:07:09.000"
            // as tpDateTime. The quotes around T keep it a literal in the Qt pattern.
            v = utf8(r.TipoDoCampoJSON == TJSONTipoCampo::tpDate ? d.toString(QStringLiteral("dd-MM-yyyy"))
                                                                 : d.toString(QStringLiteral("dd-MM-yyyy'T'HH:mm:ss.zzz")));
            return true;
        }
        case TJSONTipoCampo::tpMoney:
            if (!f) {
                v = 0;
                return true;
            }
            // Money needs a fractional column: an integer or text column leaves the member out. A
            // present amount is written as formatted text, whereas the default for a missing
            // column is the number 0.
            if (!pontoFlutuante(f->DataType())) return false;
            v = utf8(rtl::FormatFloat(QStringLiteral("#,##0.00"), f->AsDecimal()));
            return true;
    }
    return false;
}

// Builds one JSON object from the current row without moving the dataset. The ordered JSON type
// keeps members in table order; if two rules name the same member, the later value replaces the
// earlier one in its first position.
Json membros(DataSet& ds, const MapaCampos& mapa) {
    Json o = Json::object();
    for (const auto& [chave, r] : mapa) {
        Json v;
        if (valor(ds, r, v)) o[utf8(r.NomeColunaAPI)] = std::move(v);
    }
    return o;
}

// Fills the observation's placeholders from the current title row. The text is taken by value, so
// the caller's copy stays as it was, and the four title columns must exist because they are read
// with FieldByName.
QString expandeObservacao(DataSet& titulos, QString texto) {
    const QVariant titulo = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    const rtl::Decimal abatimento = titulos.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsDecimal();
    const rtl::Decimal multa = titulos.FieldByName(QStringLiteral("VALOR_MULTA")).AsDecimal();
    const rtl::Decimal protesto = titulos.FieldByName(QStringLiteral("DIAS_PROTESTO")).AsDecimal();
    // The same look-ups as the printed slip: both name the same note and order.
    texto = SubstituiNumeroNota(texto, titulo);
    texto = SubstituiNumeroPedido(texto, titulo);
    texto = SubstituiCodigoClienteAgente(texto, titulo);
    // The markers must match exactly, including the space here and the underscore in the next one.
    // An abatement of zero or less erases the marker instead of printing a phrase about nothing.
    texto.replace(QStringLiteral("<valor abatimento>"), abatimento > rtl::Decimal() ? FraseAbatimento(abatimento) : QString());
    // Unlike the abatement and the protest days, the fine is written even when it is zero.
    texto.replace(QStringLiteral("<valor_multa>"), rtl::FormatFloat(QStringLiteral("####0.00"), multa));
    // With 5 protest days the marker becomes "Sujeito a Protesto após 5 dias do Vencimento"; with
    // zero days it disappears.
    texto.replace(QStringLiteral("<dias protesto>"),
                  protesto > rtl::Decimal() ? QStringLiteral("Sujeito a Protesto após ") + protesto.normalized().toString() +
                                                  QStringLiteral(" dias do Vencimento")
                                            : QString());
    return texto;
}

}  // namespace dadosjson

}  // namespace

// Row order here is member order in the JSON. Rules with an empty column are all of the text kind,
// so their members are still present, as empty strings. The date columns are text rules too and go
// out as the field's own text, not in the tpDate pattern.
const MapaCampos& MapaCamposBoleto() {
    using dadosjson::regra;
    static const MapaCampos m = dadosjson::porColuna({
        regra("LOCAL_PAGAMENTO", "TituloLocalPagamento"),
        regra("CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"),
        regra("DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"),
        regra("ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"),
        regra("CODIGO_BANCO", "CedenteContaCodigoBanco"),
        regra("CNPJ_CLIENTE", "SacadoCPFCNPJ"),
        regra("EMAIL_FINANCEIRO", "SacadoEmail"),
        regra("ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"),
        regra("BAIRRO", "SacadoEnderecoBairro"),
        regra("CEP", "SacadoEnderecoCep"),
        regra("CIDADE", "SacadoEnderecoCidade"),
        regra("COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"),
        regra("ENDERECO", "SacadoEnderecoLogradouro"),
        regra("SacadoEnderecoPais", "SacadoEnderecoPais"),
        regra("UF", "SacadoEnderecoUf"),
        regra("NOME_CLIENTE", "SacadoNome"),
        regra("SacadoTelefone", "SacadoTelefone"),
        regra("SacadoCelular", "SacadoCelular"),
        regra("DATA_EMISSAO", "TituloDataEmissao"),
        regra("DATA_VENCIMENTO", "TituloDataVencimento"),
        regra("NUMERO_TITULO_BANCO", "TituloNossoNumero"),
        regra("NUMERO_TITULO", "TituloNumeroDocumento"),
        regra("VALOR", "TituloValor", TJSONTipoCampo::tpMoney),
        regra("ACEITE_COBRANCA", "TituloAceite"),
        regra("TituloDocEspecie", "TituloDocEspecie"),
        regra("", "TituloCodDesconto"),
        regra("DATA_DESCONTO", "TituloDataDesconto"),
        regra("DESCONTO", "TituloValorDescontoTaxa"),
        regra("", "TituloCodDesconto2"),
        regra("", "TituloDataDesconto2"),
        regra("", "TituloValorDescontoTaxa2"),
        regra("", "TituloCodigoJuros"),
        regra("", "TituloDataJuros"),
        regra("", "TituloValorJuros"),
        regra("TituloCodigoMulta", "TituloCodigoMulta"),
        regra("TituloDataMulta", "TituloDataMulta"),
        regra("MULTA", "TituloValorMultaTaxa"),
        regra("CODIGO_PROTESTO", "titulocodprotesto"),
        regra("DIAS_PROTESTO", "TituloPrazoProtesto"),
        regra("", "TituloCodBaixaDevolucao"),
        regra("", "TituloPrazoBaixa"),
        regra("", "TituloSacadorAvalista"),
        regra("", "TituloSacadorAvalistaEndereco"),
        regra("", "TituloSacadorAvalistaCidade"),
        regra("", "TituloSacadorAvalistaCEP"),
        regra("", "TituloSacadorAvalistaUF"),
        regra("", "TituloInscricaoSacadorAvalista"),
        regra("", "TituloEmissaoBoleto"),
        regra("", "TituloCategoria"),
        regra("", "TituloPostagemBoleto"),
        regra("", "TituloCodEmissaoBloqueto"),
        regra("", "TituloOutrosAcrescimos"),
        regra("", "TituloInformacoesAdicionais"),
        regra("", "TituloInstrucoes"),
        regra("", "TituloParcela"),
        regra("", "TituloVariacaoCarteira"),
        regra("", "TituloCodigoReferencia"),
        regra("", "TituloTipoCobranca"),
        regra("hibrido", "hibrido", TJSONTipoCampo::tpBoolean),
    });
    return m;
}

// The single member is a JSON number, and it is 0 when the dataset has no such column.
const MapaCampos& MapaCamposImpressao() {
    static const MapaCampos m =
        dadosjson::porColuna({dadosjson::regra("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger)});
    return m;
}

// Binds no dataset column: the entries give the member names, as keys, and their kind, which is
// text throughout.
const MapaCampos& MapaCamposCedente() {
    constexpr auto s = TJSONTipoCampo::tpString;
    static const MapaCampos m = dadosjson::catalogo({{"CedenteRazaoSocial", s},
                                                     {"CedenteNomeFantasia", s},
                                                     {"CedenteCPFCNPJ", s},
                                                     {"CedenteEnderecoLogradouro", s},
                                                     {"CedenteEnderecoNumero", s},
                                                     {"CedenteEnderecoComplemento", s},
                                                     {"CedenteEnderecoBairro", s},
                                                     {"CedenteEnderecoCEP", s},
                                                     {"CedenteEnderecoCidadeIBGE", s},
                                                     {"CedenteTelefone", s},
                                                     {"CedenteEmail", s}});
    return m;
}

// Same form as the table above, with two boolean members at the end.
const MapaCampos& MapaCamposConta() {
    constexpr auto s = TJSONTipoCampo::tpString, b = TJSONTipoCampo::tpBoolean;
    static const MapaCampos m = dadosjson::catalogo({{"ContaCodigoBanco", s},
                                                     {"ContaAgencia", s},
                                                     {"ContaAgenciaDV", s},
                                                     {"ContaNumero", s},
                                                     {"ContaNumeroDV", s},
                                                     {"ContaTipo", s},
                                                     {"ContaCodigoBeneficiario", s},
                                                     {"ContaCodigoEmpresa", s},
                                                     {"ContaValidacaoAtiva", b},
                                                     {"ContaImpressaoAtualizada", b}});
    return m;
}

const MapaCampos& MapaCamposConvenio() {
    // The short aliases keep the table readable; Conta and ConvenioDensidaDeRemessa are the two
    // integer members.
    constexpr auto s = TJSONTipoCampo::tpString, b = TJSONTipoCampo::tpBoolean, i = TJSONTipoCampo::tpInteger;
    static const MapaCampos m = dadosjson::catalogo({{"ConvenioNumero", s},
                                                     {"ConvenioDescricao", s},
                                                     {"ConvenioCarteira", s},
                                                     {"ConvenioEspecie", s},
                                                     {"ConvenioPadraoCNAB", s},
                                                     {"ConvenioReiniciarDiariamente", b},
                                                     {"ConvenioNumeroRemessa", s},
                                                     {"ConvenioUtilizaVan", b},
                                                     {"Conta", i},
                                                     {"ConvenioDensidaDeRemessa", i},
                                                     {"ConvenioApiId", s},
                                                     {"ConvenioApiKey", s},
                                                     {"ConvenioApiSecret", s},
                                                     {"ConvenioEstacao", s},
                                                     {"ConvenioNossoNumeroBanco", b}});
    return m;
}

QStringList LinhasMensagem(const QString& texto) {
    QStringList linhas;
    if (texto.trimmed().isEmpty()) return linhas;
    QString resto = texto;
    // Line breaks go before the split, so a sentence may run over several lines of the observation
    // and nothing but "." ends it.
    resto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // Stops at eight lines even if more sentences follow, which keeps the numbering in
    // MontaJSONTitulos at 08 or below.
    while (linhas.size() < 8) {
        const qsizetype ponto = resto.indexOf(QLatin1Char('.'));
        if (ponto < 0) break;
        // Trimming comes before the cut, so leading spaces do not use up the 70 characters. "Multa
        // de 2%. Não receber após 30 dias" gives one line, "Multa de 2%."; the rest has no "." and
        // is dropped.
        linhas << TFMXUtils::RemoveAcento(resto.left(ponto + 1).trimmed().left(70));
        resto = resto.mid(ponto + 1);
    }
    return linhas;
}

QString MontaJSONTitulos(platform::db::DataSet* titulos, const MapaCampos& mapa, platform::db::DataSet* observacao) {
    using dadosjson::Json;
    // A null dataset gives an empty string, while a dataset without rows gives "[]"; callers can
    // tell the two apart.
    if (!titulos) return {};
    Json lista = Json::array();
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        Json o = dadosjson::membros(*titulos, mapa);
        // The observation is reopened for the current title; keeping it open would carry one
        // title's text into the next document. observacao must be given whenever titulos has rows,
        // as it is used here untested.
        observacao->Close();
        observacao->Open();
        const QString texto =
            dadosjson::expandeObservacao(*titulos, observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString());
        const QStringList linhas = LinhasMensagem(texto);
        // The index is padded to two digits, so the first line becomes "TituloMensagem01" and the
        // eighth "TituloMensagem08".
        for (qsizetype i = 0; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                o[QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()] = linhas[i].toStdString();
        lista.push_back(std::move(o));
    }
    return QString::fromStdString(lista.dump());
}

QString MontaJSONImpressao(platform::db::DataSet* dados, const MapaCampos& mapa, const QStringList& ids) {
    using dadosjson::Json;
    if (!dados) return {};
    // Reads wherever the dataset stands, so the caller must position it first.
    Json o = dadosjson::membros(*dados, mapa);
    // Each identifier a number when it reads as one, else a text.
    Json boletos = Json::array();
    // Joining, dropping the quotes and splitting again lets one entry hold a whole list: the
    // entries "12","13" (quoted, in one string) and ab end up as 12, 13 and "ab".
    const QString juntos = TFMXUtils::ReplaceCommaText(ids.join(QLatin1Char(',')));
    // Without this test, splitting an empty text would yield one empty identifier; with it
    // "Boletos" is an empty array.
    if (!juntos.trimmed().isEmpty())
        for (const QString& id : juntos.split(QLatin1Char(','))) {
            // The last argument turns exceptions off, so unreadable text gives a discarded value
            // that is not a number. "12" becomes 12; "12a" stays text, and so does "007", since
            // JSON allows no leading zeros and the text keeps them.
            const Json n = Json::parse(id.trimmed().toStdString(), nullptr, false);
            if (n.is_number())
                boletos.push_back(n);
            else
                boletos.push_back(id.trimmed().toStdString());
        }
    o["Boletos"] = std::move(boletos);
    return QString::fromStdString(o.dump());
}

QString TFMXUtils::StringToHex(const QString& S) {
    QString r;
    // Pads to at least two digits: a line feed gives "0A" and "A" gives "41". A character above
    // U+00FF gives three or four digits, so its code is no longer one pair.
    for (QChar c : S) r += QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return r;
}

QString TFMXUtils::HexToString(const QString& H) {
    QString r;
    // Reads the digits in pairs; an odd digit at the end is ignored.
    for (qsizetype i = 0; i + 1 < H.size(); i += 2) {
        bool ok = false;
        const uint c = H.mid(i, 2).toUInt(&ok, 16);
        if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(H.mid(i, 2)));
        r += QChar(char16_t(c));
    }
    // The first decoded character is dropped and at most 100 are returned. "0041" decodes to
    // U+0000 and "A" and returns "A", which is what ReplaceHexToString relies on; a single pair
    // returns an empty string.
    return r.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString& H) {
    QString r = H;
    // Searches from the start again after each replacement. The loop ends because every pass turns
    // six characters into one, or throws.
    for (qsizetype p = r.indexOf(QStringLiteral("\\u")); p >= 0; p = r.indexOf(QStringLiteral("\\u"))) {
        const QString sequencia = r.mid(p, 6);
        const QString digitos = sequencia.mid(2);
        // Fewer than four characters after the marker, as at the end of the text, are refused
        // before any conversion.
        bool ok = digitos.size() == 4;
        if (ok) digitos.toUInt(&ok, 16);
        if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(digitos));
        r.replace(sequencia, HexToString(digitos));
    }
    return r;
}

QString TFMXUtils::ReplaceCommaText(const QString& ALista) {
    QString r = ALista;
    // Only the double quotes go; the commas stay, and MontaJSONImpressao splits on them.
    return r.remove(QLatin1Char('"'));
}

QString TFMXUtils::RemoveAcento(const QString& AInputString) {
    // TiraAcentos runs first; the loop handles what it leaves outside ASCII, so the result is pure
    // ASCII.
    QString r = Rotinas::TiraAcentos(AInputString);
    for (QChar& c : r) {
        if (c.unicode() < 0x80) continue;
        if (c == QChar(0x00FD) || c == QChar(0x00FF)) c = QLatin1Char('y');
        else if (c == QChar(0x00DD)) c = QLatin1Char('Y');
        else c = QLatin1Char('?');
    }
    return r;
}

}  // namespace slips
