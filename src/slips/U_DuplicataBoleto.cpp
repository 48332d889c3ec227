/*
 * Supplies the trade-bill report and the two SQL texts that can feed it. CriaRelatorioDuplicata
 * lays the form table twice into one detail band and ties its fields to the dataset by column
 * name, so both texts return the same aliases, and a renamed one has to change in both and in the
 * table. DuplicatasDoChamador gives the service's Q_Duplicata a wrapper around a caller's select,
 * and the query must then be opened before the report prints. Both texts take their notes from
 * velmo.clausula_in under chave 8, which has to be filled before the query opens.
 */
#include "slips/U_DuplicataBoleto.h"

#include "platform/db/SqlCatalog.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace slips {

using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

// The titles of each note and those of its order that belong to no note (these bill the note's
// total); companies the user may work in only.
const char Q_Duplicata_SQL[] =
    "WITH notas AS (SELECT n.* FROM velmo_mat.nota_saida n "
    "  WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 8) "
    "    AND n.codigo_empresa IN (SELECT p.codigo_empresa FROM velmo.empresas_permitidas p WHERE p.usuario = upper(session_user))), "
    "duplicatas AS ("
    "  SELECT n.sequencial_nota_saida, t.sequencial_titulo_receber, t.valor AS valor_duplicata "
    "    FROM notas n JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida "
    "    JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "  UNION "
    "  SELECT n.sequencial_nota_saida, t.sequencial_titulo_receber, n.valor_total "
    "    FROM notas n JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_pedido = n.sequencial_pedido "
    "    JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "   WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber x "
    "                      WHERE x.sequencial_titulo_receber = t.sequencial_titulo_receber AND x.sequencial_nota_saida IS NOT NULL)) "
    "SELECT e.razao_social AS EMPRESA_NOME, concat_ws(', ', NULLIF(trim(e.endereco), ''), NULLIF(trim(e.numero), '')) AS EMPRESA_ENDERECO, "
    "e.bairro AS EMPRESA_BAIRRO, "
    "concat_ws(' - ', ci.descricao, COALESCE(ci.uf, e.uf)) || '   Fone: ' || COALESCE(e.telefone, '') AS EMPRESA_CIDADE_FONE, "
    "'Insc. CNPJ: ' || COALESCE(e.cgc, '') || '   Insc. Est.: ' || COALESCE(e.inscricao_estadual, '') AS EMPRESA_INSCRICOES, "
    "n.nota_saida AS NUMERO_FATURA, n.valor_total AS VALOR_FATURA, t.numero_titulo AS NUMERO_DUPLICATA, "
    "d.valor_duplicata AS VALOR_DUPLICATA, to_char(n.data_emissao, 'DD/MM/YYYY') AS DATA_EMISSAO, "
    "to_char(t.data_vencimento, 'DD/MM/YYYY') AS DATA_VENCIMENTO, t.desconto AS DESCONTO, "
    "to_char(t.data_desconto, 'DD/MM/YYYY') AS DATA_DESCONTO, c.razao_social AS CLIENTE_NOME, "
    "concat_ws(', ', NULLIF(trim(c.endereco), ''), NULLIF(trim(c.numero), '')) AS CLIENTE_ENDERECO, "
    "cc.descricao AS CLIENTE_CIDADE, COALESCE(cc.uf, c.uf) AS CLIENTE_UF, c.cep AS CLIENTE_CEP, "
    "velmo.formata_cnpj(c.cgc) AS CLIENTE_CNPJ, c.inscricao_estadual AS CLIENTE_IE, "
    "'** ' || velmo.extenso(d.valor_duplicata) || ' **' AS VALOR_EXTENSO, e.logotipo AS LOGOTIPO, "
    "'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' || "
    "e.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' AS ACEITE, "
    "t.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER "
    "FROM duplicatas d JOIN notas n ON n.sequencial_nota_saida = d.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade "
    "ORDER BY c.razao_social, n.nota_saida, t.data_vencimento, t.sequencial_titulo_receber";
// Only this complete text goes into the catalog; the two halves below form no statement until a
// caller's text stands between them. By the second branch of the UNION, a title of 300 linked only
// to the order of a note of 1000 prints as 1000.
VELMO_SQL_CATALOG(DuplicataBoleto, Q_Duplicata_SQL);

// The form's columns over the caller's duplicate rows: the caller's text goes between the two.
const char Q_DuplicataChamador_Inicio_SQL[] =
    "WITH duplicatas AS (SELECT * FROM (";
// Begins with AND, so the caller's text has to end inside its WHERE clause: an ORDER BY or GROUP
// BY at its end breaks the statement, and conditions joined by OR need brackets, since AND binds
// tighter and the note filter would reach only the last of them. The text must also return the
// columns read from d here, such as numero_titulo, valor and cgc; the customer's data comes from
// it alone.
const char Q_DuplicataChamador_Fim_SQL[] =
    " AND nf.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 8)) d0) "
    "SELECT e.razao_social AS EMPRESA_NOME, concat_ws(', ', NULLIF(trim(e.endereco), ''), NULLIF(trim(e.numero), '')) AS EMPRESA_ENDERECO, "
    "e.bairro AS EMPRESA_BAIRRO, "
    "concat_ws(' - ', ci.descricao, COALESCE(ci.uf, e.uf)) || '   Fone: ' || COALESCE(e.telefone, '') AS EMPRESA_CIDADE_FONE, "
    "'Insc. CNPJ: ' || COALESCE(e.cgc, '') || '   Insc. Est.: ' || COALESCE(e.inscricao_estadual, '') AS EMPRESA_INSCRICOES, "
    "n.nota_saida AS NUMERO_FATURA, n.valor_total AS VALOR_FATURA, d.numero_titulo AS NUMERO_DUPLICATA, "
    "d.valor AS VALOR_DUPLICATA, to_char(n.data_emissao, 'DD/MM/YYYY') AS DATA_EMISSAO, "
    "to_char(d.data_vencimento, 'DD/MM/YYYY') AS DATA_VENCIMENTO, d.desconto AS DESCONTO, "
    "to_char(d.data_desconto, 'DD/MM/YYYY') AS DATA_DESCONTO, d.razao_social AS CLIENTE_NOME, d.endereco AS CLIENTE_ENDERECO, "
    "d.descricao AS CLIENTE_CIDADE, d.uf AS CLIENTE_UF, d.cep AS CLIENTE_CEP, "
    "velmo.formata_cnpj(d.cgc) AS CLIENTE_CNPJ, d.inscricao_estadual AS CLIENTE_IE, "
    "'** ' || velmo.extenso(d.valor) || ' **' AS VALOR_EXTENSO, e.logotipo AS LOGOTIPO, "
    "'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' || "
    "e.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' AS ACEITE, "
    "d.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER "
    "FROM duplicatas d JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = d.sequencial_nota_saida "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "WHERE n.codigo_empresa IN (SELECT p.codigo_empresa FROM velmo.empresas_permitidas p WHERE p.usuario = upper(session_user)) "
    "ORDER BY d.razao_social, d.nota_saida, d.data_vencimento, d.sequencial_titulo_receber";

// The amount printed is the caller's valor; unlike Q_Duplicata_SQL, this route does not put the
// note's total in its place.
void TF_eDocImpressaoBoleto::DuplicatasDoChamador(const QString& sql_impressao_duplicata) {
    Q_Duplicata->Close();
    Q_Duplicata->SetSql(QString::fromUtf8(Q_DuplicataChamador_Inicio_SQL) + sql_impressao_duplicata +
                        QString::fromUtf8(Q_DuplicataChamador_Fim_SQL));
}

namespace {

// One section for positive and one for negative amounts: 1234.5 prints with its thousands grouped
// and two decimals, a negative amount with a leading minus.
const char* const kValor = "#,0.00;-#,0.00";

// One element of the form: a caption (campo empty) or a field, at its place in the copy.
struct ItemDuplicata {
    // Positions count from the form's own corner; the copy's offset and a strip of 30 for the
    // copy's mark are added at layout. No row reaches beyond 740.
    double left, top, width;
    // In each row of the table exactly one of texto and campo is set; a null campo is what marks a
    // caption.
    const char* texto;
    const char* campo;
    bool negrito = false;
    bool memo = false;
    double altura = 17;
};

// The form of one copy; the copy's mark is added apart.
const ItemDuplicata kFormulario[] = {
    {0, 0, 420, nullptr, "EMPRESA_NOME", true},
    {0, 18, 420, nullptr, "EMPRESA_ENDERECO"},
    {0, 34, 420, nullptr, "EMPRESA_BAIRRO"},
    {0, 50, 420, nullptr, "EMPRESA_CIDADE_FONE"},
    {0, 66, 420, nullptr, "EMPRESA_INSCRICOES"},
    {440, 18, 130, "DATA DE EMISSÃO:", nullptr, true},
    {575, 18, 150, nullptr, "DATA_EMISSAO"},
    {0, 96, 200, "F A T U R A", nullptr, true},
    {0, 114, 90, nullptr, "NUMERO_FATURA"},
    {95, 114, 105, nullptr, "VALOR_FATURA"},
    {210, 96, 250, "D U P L I C A T A", nullptr, true},
    {210, 114, 130, nullptr, "NUMERO_DUPLICATA"},
    {345, 114, 115, nullptr, "VALOR_DUPLICATA"},
    {470, 96, 120, "VENCIMENTO", nullptr, true},
    {470, 114, 120, nullptr, "DATA_VENCIMENTO"},
    {600, 96, 140, "Para uso da Instituição Financeira", nullptr, false, true, 34},
    {0, 138, 90, "Desconto de ", nullptr},
    {90, 138, 90, nullptr, "DESCONTO"},
    {185, 138, 30, "até", nullptr},
    {215, 138, 100, nullptr, "DATA_DESCONTO"},
    {0, 166, 95, "Nome Sacado:", nullptr, true},
    {100, 166, 620, nullptr, "CLIENTE_NOME"},
    {0, 184, 95, "Endereço:", nullptr, true},
    {100, 184, 620, nullptr, "CLIENTE_ENDERECO"},
    {0, 202, 95, "Município:", nullptr, true},
    {100, 202, 250, nullptr, "CLIENTE_CIDADE"},
    {360, 202, 55, "Estado:", nullptr, true},
    {420, 202, 40, nullptr, "CLIENTE_UF"},
    {470, 202, 40, "Cep:", nullptr, true},
    {515, 202, 110, nullptr, "CLIENTE_CEP"},
    {0, 220, 95, "Praça Pagto.:", nullptr, true},
    {100, 220, 620, nullptr, "CLIENTE_CIDADE"},
    {0, 238, 100, "Insc. CNPJ N°:", nullptr, true},
    {100, 238, 250, nullptr, "CLIENTE_CNPJ"},
    {360, 238, 110, "Inscr. Est. N°:", nullptr, true},
    {475, 238, 250, nullptr, "CLIENTE_IE"},
    {0, 266, 80, "VALOR POR", nullptr, true},
    {0, 282, 80, "EXTENSO", nullptr, true},
    {90, 266, 650, nullptr, "VALOR_EXTENSO", false, true, 34},
    {0, 312, 740, nullptr, "ACEITE", false, true, 34},
    {0, 380, 160, "Data do Aceite", nullptr},
    {240, 380, 220, "Assinatura do Sacado", nullptr},
    {520, 380, 220, "Assinatura do emitente", nullptr},
};
// The names are compared exactly, so they have to be spelt as in the form table. VALOR_EXTENSO is
// absent because it is already text.
const char* const kCamposValor[] = {"VALOR_FATURA", "VALOR_DUPLICATA", "DESCONTO"};

}  // namespace

// Builds the layout only and reads no row. The report keeps a pointer to the dataset, which
// therefore has to outlive it.
std::unique_ptr<platform::print::Relatorio> CriaRelatorioDuplicata(platform::db::DataSet& duplicatas, QObject* dono) {
    auto rel = std::make_unique<platform::print::Relatorio>(dono);
    rel->setObjectName(QStringLiteral("ppRpDuplicata"));
    rel->MargemMm = 6.35;
    rel->DataSet = &duplicatas;
    rel->Titulo = QStringLiteral("Duplicata");
    // Half the height is the distance between the two copies, and the band takes both halves, so
    // that each title fills one page. The height is read after the margin is set, as it depends on
    // it.
    const double metade = rel->AlturaUtil() / 2;
    auto& detalhe = rel->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), metade * 2);
    const char* const vias[] = {"1ª Via", "2ª Via"};
    for (int via = 0; via < 2; ++via) {
        const double y0 = via * metade;
        ElementoRelatorio marca = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 640, y0, 100, QString::fromUtf8(vias[via]));
        marca.negrito = true;
        marca.alinhamento = Qt::AlignRight;
        detalhe.adiciona(marca);
        for (const auto& i : kFormulario) {
            // Memo is tested first because such a row can hold either kind of content: ACEITE
            // brings a field, the box for the bank's use a fixed text.
            const auto tipo = i.memo ? ElementoRelatorio::Memo : !i.campo ? ElementoRelatorio::Rotulo : ElementoRelatorio::Campo;
            // VALOR_DUPLICATA, with top 114, comes to 144 in the first copy and to metade + 144 in
            // the second.
            ElementoRelatorio e = ElementoRelatorio::Em(tipo, i.left, y0 + 30 + i.top, i.width, i.texto ? QString::fromUtf8(i.texto) : QString());
            if (i.campo) e.campo = QString::fromLatin1(i.campo);
            e.negrito = i.negrito;
            e.height = i.altura;
            e.tamanhoFonte = 9;
            for (const char* c : kCamposValor)
                if (i.campo && qstrcmp(i.campo, c) == 0) {
                    e.formato = QString::fromLatin1(kValor);
                    e.alinhamento = Qt::AlignRight;
                }
            detalhe.adiciona(e);
        }
        // Placed from y0 without the form's 30: at 66 it begins just below the emission date,
        // which ends at 30 + 18 + 17 = 65, and with height 50 it ends at 116, above the VENCIMENTO
        // caption at 126.
        ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 440, y0 + 66, 120);
        logo.height = 50;
        platform::db::DataSet* dados = &duplicatas;
        // Runs while printing, when the dataset stands on the title being printed, so the logo
        // follows the company of that row.
        logo.OnPrint = [dados](ElementoRelatorio& e) {
            e.imagem = QImage::fromData(dados->FieldByName(QStringLiteral("LOGOTIPO")).AsBytes());
            // Empty or undecodable bytes give a null image, which is hidden. The flag is set both
            // ways, so one company without a logo does not hide the next one's.
            e.visivel = !e.imagem.isNull();
        };
        detalhe.adiciona(logo);
        // The signature lines and the cut between the copies.
        for (double x : {0.0, 240.0, 520.0})
            detalhe.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, x, y0 + 30 + 370, x == 0 ? 160 : 220));
        // Drawn once, 4 above the start of the second copy and across the whole band.
        if (via == 0) detalhe.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, metade - 4, rel->LarguraBanda()));
    }
    return rel;
}

}  // namespace slips
