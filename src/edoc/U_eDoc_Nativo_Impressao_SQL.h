#pragma once
// The texts of the panel's printing and preview.
namespace edoc {

// The stored XML of a supplier's document, by access key; rows with an XML only.
inline constexpr char Q_XMLMDeExportados_SQL[] =
    "SELECT m.chave, m.arquivo_xml, m.arquivo_zip_nome FROM velmo_fis.mde_xmlnfe m "
    "WHERE m.chave = :chave AND m.arquivo_xml IS NOT NULL ORDER BY m.id_mde_xmlnfe DESC";

}  // namespace edoc
