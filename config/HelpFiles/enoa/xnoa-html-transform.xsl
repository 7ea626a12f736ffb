<?xml version="1.0" encoding="UTF-8"?>
<!-- A notice of assessment as a page: the notice's items, each with its
     element's name and its text, copied as text. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/">
    <html>
      <head>
        <meta charset="utf-8"/>
        <title>Notice of Assessment</title>
        <style>
          body { font-family: sans-serif; font-size: 10pt; margin: 16px; }
          h1 { font-size: 14pt; }
          h2 { font-size: 12pt; margin: 14px 0 4px; }
          td { padding: 2px 8px; border-bottom: 1px solid #ddd; }
          td.name { color: #555; }
        </style>
      </head>
      <body>
        <h1>Notice of Assessment 2019</h1>
        <xsl:variable name="body"
            select="/*/*[translate(local-name(), 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') != 'HEADER'][1]"/>
        <xsl:variable name="notice" select="$body/*[1]/*[2]/*[2]/*[1]"/>
        <xsl:choose>
          <xsl:when test="$notice/*[position() &gt;= 2 and position() &lt;= 4][local-name() = 'T1Notice']">
            <xsl:for-each select="$notice/*[position() &gt;= 2 and position() &lt;= 4][local-name() = 'T1Notice'][1]">
              <xsl:call-template name="section"/>
            </xsl:for-each>
          </xsl:when>
          <xsl:otherwise>
            <xsl:for-each select="$notice/*[4]">
              <xsl:call-template name="section"/>
            </xsl:for-each>
          </xsl:otherwise>
        </xsl:choose>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="section">
    <table>
      <xsl:for-each select=".//*[not(*)]">
        <tr>
          <td class="name"><xsl:value-of select="local-name()"/></td>
          <td><xsl:value-of select="."/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
